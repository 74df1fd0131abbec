#include "app/SettingsScramble.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace morv;
using namespace Qt::StringLiterals;

TEST(SettingsScramble, PinFillerIsRandomAndTheDigitsAreNot) {
    QSet<QString> fillers;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        QRandomGenerator random(seed);
        const QString stored = scramblePin(u"9051", random);
        ASSERT_EQ(stored.size(), 8);
        EXPECT_EQ(stored.mid(2, 4), u"bfaj"_s);
        for (QChar filler : stored.left(2) + stored.right(2))
            EXPECT_TRUE(filler >= u'b' && filler <= u'j') << stored.toStdString();
        EXPECT_EQ(unscramblePin(stored), u"9051"_s);
        fillers.insert(stored.left(2) + stored.right(2));
    }
    EXPECT_GT(fillers.size(), 1);
}
