// The 18-horse pair index of the KOL quinella odds.
#include "racedata/kol/KolPairIndex.h"

#include <gtest/gtest.h>

using namespace morv;

TEST(KolPairIndex, NumbersEveryPairOf18InTurnWhateverTheOrderOfItsHorses) {
    int expected = 0;
    for (int a = 1; a <= kKolHorses; ++a)
        for (int b = a + 1; b <= kKolHorses; ++b) {
            ++expected;
            EXPECT_EQ(KolPairIndex(a, b), expected) << a << "-" << b;
            EXPECT_EQ(KolPairIndex(b, a), expected) << b << "-" << a;
        }
    EXPECT_EQ(expected, kKolPairs);
}

TEST(KolPairIndex, LandmarksAndNoPairs) {
    struct Case {
        int a, b, q;
    };
    for (const Case& c : std::vector<Case>{
             {1, 2, 1}, {1, 18, 17}, {2, 3, 18}, {17, 18, 153}, {5, 5, 0}, {0, 3, 0}, {1, 19, 0}})
        EXPECT_EQ(KolPairIndex(c.a, c.b), c.q) << c.a << "-" << c.b;
}
