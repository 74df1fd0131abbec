// The texts of the KOL odds fields, the estimated place and wide odds worked out by hand.
#include "racedata/kol/KolOddsText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Converted {
    QString field;
    QString odds, low, high;
};

} // namespace

TEST(KolOddsText, WinFieldsGiveWinAndEstimatedPlaceOdds) {
    const std::vector<Converted> cases{
        {u"23"_s, u"2.3"_s, u"1.1"_s, u"1.3"_s},
        {u"  245"_s, u"24.5"_s, u"6.1"_s, u"7.6"_s}, // 245 / 4 = 61; 1.5 + 6.1
        {u"10"_s, u"1.0"_s, u"1.1"_s, u"1.3"_s},
        {u"29"_s, u"2.9"_s, u"1.1"_s, u"1.3"_s},
        {u"30"_s, u"3.0"_s, u"1.5"_s, u"1.7"_s},
        {u"59"_s, u"5.9"_s, u"1.5"_s, u"1.7"_s},
        {u"60"_s, u"6.0"_s, u"2.0"_s, u"2.6"_s},
        {u"99"_s, u"9.9"_s, u"2.0"_s, u"2.6"_s},
        {u"100"_s, u"10.0"_s, u"2.5"_s, u"4"_s}, // the high value has no forced decimal
        {u"5"_s, u"0.5"_s, u"0.1"_s, u"1.6"_s},  // below the bands: 5 / 4 = 1
        {u"*"_s, u"50.0"_s, u"15.0"_s, u"15.0"_s},
        {u"  - "_s, u"ﾄﾘｹｼ"_s, u"ﾄﾘｹｼ"_s, u"ﾄﾘｹｼ"_s},
        {u"     "_s, {}, {}, {}},
        {u"12a"_s, {}, {}, {}},
        {u"+12"_s, {}, {}, {}},
    };
    for (const Converted& c : cases) {
        EXPECT_EQ(KolWinOdds(c.field), c.odds) << c.field.toStdString();
        EXPECT_EQ(KolPlaceLow(c.field), c.low) << c.field.toStdString();
        EXPECT_EQ(KolPlaceHigh(c.field), c.high) << c.field.toStdString();
    }
}

TEST(KolOddsText, QuinellaFieldsGiveQuinellaAndEstimatedWideOdds) {
    const std::vector<Converted> cases{
        {u"150"_s, u"15.0"_s, u"7.5"_s, u"9.5"_s},
        {u"12000"_s, u"1200.0"_s, u"300.0"_s, u"305.0"_s}, // 12000 / 4 = 3000
        {u"10"_s, u"1.0"_s, u"1.5"_s, u"2.5"_s},
        {u"39"_s, u"3.9"_s, u"1.5"_s, u"2.5"_s},
        {u"40"_s, u"4.0"_s, u"2.0"_s, u"3.5"_s}, // halved, the high value 1.5 above
        {u"69"_s, u"6.9"_s, u"3.4"_s, u"4.9"_s},
        {u"70"_s, u"7.0"_s, u"3.5"_s, u"5.5"_s},
        {u"999"_s, u"99.9"_s, u"49.9"_s, u"51.9"_s},
        {u"1000"_s, u"100.0"_s, u"33.3"_s, u"36.3"_s},
        {u"3000"_s, u"300.0"_s, u"100.0"_s, u"103.0"_s},
        {u"3001"_s, u"300.1"_s, u"75.0"_s, u"80.0"_s},
        {u"*"_s, u"1000.0"_s, u"1000.0"_s, u"1000.0"_s},
        {u"-"_s, {}, {}, {}},
        {u"       "_s, {}, {}, {}},
    };
    for (const Converted& c : cases) {
        EXPECT_EQ(KolQuinellaOdds(c.field), c.odds) << c.field.toStdString();
        EXPECT_EQ(KolWideLow(c.field), c.low) << c.field.toStdString();
        EXPECT_EQ(KolWideHigh(c.field), c.high) << c.field.toStdString();
    }
}

TEST(KolOddsText, BracketFields) {
    EXPECT_EQ(KolBracketOdds(u"   87"), u"8.7"_s);
    EXPECT_EQ(KolBracketOdds(u"*"), u"100.0"_s);
    EXPECT_EQ(KolBracketOdds(u"-"), QString());
    EXPECT_EQ(KolBracketOdds(u"     "), QString());
}
