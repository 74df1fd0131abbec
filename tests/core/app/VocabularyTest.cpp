#include "app/Vocabulary.h"

#include <gtest/gtest.h>
#include <vector>

using namespace morv;

namespace {

// The frames of horses 1..n as JRA lays them out: with more than eight runners the first frames
// hold n div 8 horses and the last n mod 8 frames one horse more.
std::vector<int> expectedFrames(int runners) {
    std::vector<int> frames;
    if (runners <= 8) {
        for (int horse = 1; horse <= runners; ++horse)
            frames.push_back(horse);
        return frames;
    }
    const int base = runners / 8;
    const int extra = runners % 8;
    for (int frame = 1; frame <= 8; ++frame)
        frames.insert(frames.end(), frame > 8 - extra ? base + 1 : base, frame);
    return frames;
}

std::vector<int> framesOf(int runners) {
    std::vector<int> frames;
    for (int horse = 1; horse <= runners; ++horse)
        frames.push_back(FrameOfHorse(horse, runners));
    return frames;
}

} // namespace

TEST(FrameOfHorse, LaysOutEveryFieldSize) {
    EXPECT_EQ(framesOf(18),
              (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8}));
    EXPECT_EQ(framesOf(10), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 8, 8}));
    EXPECT_EQ(framesOf(9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8}));
    for (int runners = 1; runners <= 18; ++runners)
        EXPECT_EQ(framesOf(runners), expectedFrames(runners)) << runners << " runners";
}

TEST(PairIndexes, FollowTheOrderOfTheOddsTables) {
    int index = 0;
    for (int a = 1; a <= 8; ++a)
        for (int b = a; b <= 8; ++b) {
            ++index;
            EXPECT_EQ(BracketPairIndex(a, b), index) << a << '-' << b;
            EXPECT_EQ(BracketPairIndex(b, a), index) << b << '-' << a;
        }
    EXPECT_EQ(index, 36);

    for (int n : {2, 9, 16, 18}) {
        index = 0;
        for (int a = 1; a <= n; ++a) {
            EXPECT_EQ(HorsePairIndex(a, a, n), 0);
            for (int b = a + 1; b <= n; ++b) {
                ++index;
                EXPECT_EQ(HorsePairIndex(a, b, n), index) << a << '-' << b << " of " << n;
                EXPECT_EQ(HorsePairIndex(b, a, n), index) << b << '-' << a << " of " << n;
            }
        }
        EXPECT_EQ(index, n * (n - 1) / 2);
    }
    EXPECT_EQ(HorsePairIndex(2, 3, 18), 18);
    EXPECT_EQ(HorsePairIndex(17, 18, 18), 153);
}

TEST(Venues, NamesAndHexCodesMatchBothWays) {
    const struct {
        int code;
        const char16_t* name;
        char16_t hex;
    } venues[] = {{1, u"札幌", u'1'}, {2, u"函館", u'2'}, {3, u"福島", u'3'}, {4, u"新潟", u'4'},
                  {5, u"東京", u'5'}, {6, u"中山", u'6'}, {7, u"中京", u'7'}, {8, u"京都", u'8'},
                  {9, u"阪神", u'9'}, {10, u"小倉", u'A'}};
    for (const auto& v : venues) {
        EXPECT_EQ(VenueName(v.code), QString::fromUtf16(v.name)) << v.code;
        EXPECT_EQ(VenueCode(v.name), QChar(v.hex)) << v.code;
    }
    for (int code : {0, 11, -1})
        EXPECT_EQ(VenueName(code), u"") << code;
    for (const char16_t* name : {u"", u"東京競馬場", u"東", u"大井"})
        EXPECT_EQ(VenueCode(name), u'0') << QString::fromUtf16(name).toStdString();
}

TEST(BetTypes, NamesAndNumbersMatchBothWays) {
    const char16_t* names[] = {u"単勝", u"複勝", u"枠連", u"馬連", u"ﾜｲﾄﾞ"};
    for (int type = 1; type <= kBetTypeCount; ++type) {
        EXPECT_EQ(BetTypeName(type), QString::fromUtf16(names[type - 1]));
        EXPECT_EQ(BetTypeNumber(names[type - 1]), type);
    }
    EXPECT_EQ(BetTypeName(0), u"");
    EXPECT_EQ(BetTypeName(6), u"");
    EXPECT_EQ(BetTypeNumber(u"ワイド"), 0); // only the half-width form is a bet type
    EXPECT_EQ(BetTypeNumber(u"3連単"), 0);
}

TEST(FrameColours, FrameTableAndHorseTableDifferOnlyForFrameEight) {
    const Rgb lightPink{255, 192, 192};
    const struct {
        int frame;
        Rgb back;
        Rgb text;
    } frames[] = {{0, lightPink, kBlack},       {1, {255, 255, 255}, kBlack},
                  {2, {64, 64, 64}, kWhite},    {3, {255, 0, 0}, kWhite},
                  {4, {0, 0, 255}, kWhite},     {5, {255, 255, 0}, kBlack},
                  {6, {0, 255, 0}, kBlack},     {7, {255, 128, 0}, kBlack},
                  {8, {255, 128, 255}, kBlack}, {9, lightPink, kBlack}};
    for (const auto& f : frames) {
        EXPECT_EQ(FrameBackColour(f.frame), f.back) << f.frame;
        EXPECT_EQ(FrameTextColour(f.frame), f.text) << f.frame;
    }

    // A horse takes the colours of its frame, except that frame 8 is light pink here.
    const struct {
        int horse, runners;
        Rgb back;
        Rgb text;
    } horses[] = {{1, 18, {255, 255, 255}, kBlack}, {3, 18, {64, 64, 64}, kWhite},
                  {13, 18, {255, 128, 0}, kBlack},  {16, 18, lightPink, kBlack},
                  {8, 8, lightPink, kBlack},        {8, 10, {255, 128, 0}, kBlack},
                  {4, 10, {0, 0, 255}, kWhite},     {9, 9, lightPink, kBlack}};
    for (const auto& h : horses) {
        EXPECT_EQ(HorseBackColour(h.horse, h.runners), h.back) << h.horse << " of " << h.runners;
        EXPECT_EQ(HorseTextColour(h.horse, h.runners), h.text) << h.horse << " of " << h.runners;
    }
}
