#include "racedata/jravan/JvanCodes.h"
#include "racedata/jravan/JvanClasses.h"
#include "racedata/jravan/JvanSpareCodes.h"
#include "racedata/jravan/JvanVenues.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace Qt::Literals::StringLiterals;

namespace {

using Conversion = QString (*)(QStringView);

struct Case {
    const char* table;
    Conversion convert;
    QString code;
    QString text;
};

void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(c.convert(c.code), c.text) << c.table << " [" << c.code.toStdString() << "]";
}

} // namespace

TEST(JvanCodes, VenuesNameJraLocalAndForeignCourses) {
    expectAll({
        {"venue", JvanVenueName, u"05"_s, u"東京"_s},
        {"venue", JvanVenueName, u"01"_s, u"札幌"_s},
        {"venue", JvanVenueName, u"10"_s, u"小倉"_s},
        {"venue", JvanVenueName, u"44"_s, u"大井"_s},
        {"venue", JvanVenueName, u"49"_s, u"(未使用 [紀三井寺競馬場])"_s},
        {"venue", JvanVenueName, u"61"_s, u"中(地)"_s},
        {"venue", JvanVenueName, u"A4"_s, u"米国"_s},
        {"venue", JvanVenueName, u"C7"_s, u"UAE"_s},
        {"venue", JvanVenueName, u"G8"_s, u"(未使用)"_s},
        {"venue", JvanVenueName, u"H2"_s, u"南ア"_s},
        // Not listed: no name, and no leading blank or zero makes one.
        {"venue", JvanVenueName, u"11"_s, u""_s},
        {"venue", JvanVenueName, u"5"_s, u""_s},
        {"venue", JvanVenueName, u" 5"_s, u""_s},
        {"venue", JvanVenueName, u"a4"_s, u""_s},
        {"venue", JvanVenueName, u"  "_s, u""_s},
    });
}

TEST(JvanCodes, DisplayTablesAndTheirDefaults) {
    expectAll({
        {"weekday", JvanWeekday, u"1"_s, u"土"_s},
        {"weekday", JvanWeekday, u"8"_s, u"金"_s},
        {"weekday", JvanWeekday, u"9"_s, u""_s},
        {"grade", JvanGrade, u"A"_s, u"G1"_s},
        {"grade", JvanGrade, u"H"_s, u"J3"_s},
        {"grade", JvanGrade, u"D"_s, u""_s},
        {"grade", JvanGrade, u" "_s, u""_s},
        {"calendar grade", JvanCalendarGrade, u"D"_s, u"重賞"_s},
        {"calendar grade", JvanCalendarGrade, u"E"_s, u"特別"_s},
        {"calendar grade", JvanCalendarGrade, u" "_s, u"一般"_s},
        {"calendar grade", JvanCalendarGrade, u"Z"_s, u""_s},
        {"race kind", JvanRaceKind, u"11"_s, u"サラ系      ３歳"_s},
        {"race kind", JvanRaceKind, u"18"_s, u"サラ系障害  ４歳以上"_s},
        {"race kind", JvanRaceKind, u"24"_s, u"アラ系      ５歳以上"_s},
        {"race kind", JvanRaceKind, u"15"_s, u"不明"_s},
        {"weight rule", JvanWeightRule, u"1"_s, u"ﾊﾝﾃﾞ"_s},
        {"weight rule", JvanWeightRule, u"4"_s, u"定量"_s},
        {"weight rule", JvanWeightRule, u"5"_s, u""_s},
        {"going", JvanGoing, u"2"_s, u"稍"_s},
        {"going", JvanGoing, u"0"_s, u""_s},
        {"weather", JvanWeather, u"4"_s, u"小雨"_s},
        {"weather", JvanWeather, u"6"_s, u"小雪"_s},
        {"weather", JvanWeather, u"7"_s, u""_s},
        {"sex", JvanSex, u"3"_s, u"ｾﾝ"_s},
        {"sex", JvanSex, u" "_s, u"不明"_s},
        {"apprentice", JvanApprenticeMark, u"0"_s, u""_s},
        {"apprentice", JvanApprenticeMark, u"2"_s, u"△"_s},
        {"apprentice", JvanApprenticeMark, u"3"_s, u"▲"_s},
        {"apprentice", JvanApprenticeMark, u"4"_s, u""_s},
        {"pre-sale", JvanPreSale, u"1"_s, u"前売"_s},
        {"pre-sale", JvanPreSale, u"0"_s, u""_s},
        {"coat", JvanCoatColour, u"01"_s, u"栗毛"_s},
        {"coat", JvanCoatColour, u"11"_s, u"白毛"_s},
        {"coat", JvanCoatColour, u"1"_s, u"不明"_s},
        {"symbol", JvanHorseSymbol, u"00"_s, u""_s},
        {"symbol", JvanHorseSymbol, u"12"_s, u"(父)(市)(地)"_s},
        {"symbol", JvanHorseSymbol, u"27"_s, u"(父)[外]"_s},
        {"symbol", JvanHorseSymbol, u"13"_s, u"不明"_s},
    });
}

TEST(JvanCodes, TracksCompareByValueSurfacesByText) {
    expectAll({
        {"track", JvanTrack, u"23"_s, u"ダート 左"_s},
        {"track", JvanTrack, u" 23"_s, u"ダート 左"_s},
        {"track", JvanTrack, u"23 "_s, u"ダート 左"_s},
        {"track", JvanTrack, u"10"_s, u"芝 直線"_s},
        {"track", JvanTrack, u"52"_s, u"障害 芝 -> ダート"_s},
        {"track", JvanTrack, u"59"_s, u"障害 芝 外２周"_s},
        {"track", JvanTrack, u"25"_s, u""_s},
        {"track", JvanTrack, u"  "_s, u""_s},
    });
    struct Surface {
        QString code;
        QString surface;
        bool jump;
    };
    for (const Surface& s : {Surface{u"10"_s, u"芝"_s, false}, Surface{u"22"_s, u"芝"_s, false},
                             Surface{u"23"_s, u"ダ"_s, false}, Surface{u"29"_s, u"ダ"_s, false},
                             Surface{u"51"_s, u"障"_s, true}, Surface{u"59"_s, u"障"_s, true},
                             Surface{u"09"_s, u""_s, false}, Surface{u"30"_s, u""_s, false},
                             Surface{u"60"_s, u""_s, false}, Surface{u"  "_s, u""_s, false}}) {
        EXPECT_EQ(JvanSurface(s.code), s.surface) << s.code.toStdString();
        EXPECT_EQ(JvanIsJump(s.code), s.jump) << s.code.toStdString();
    }
}

TEST(JvanCodes, ClassesShortAndLong) {
    struct ClassCase {
        QString code;
        QString shortClass;
        QString longClass;
    };
    for (const ClassCase& c : {
             ClassCase{u"005"_s, u"500"_s, u"５００万円以下"_s},
             ClassCase{u"010"_s, u"1000"_s, u"１０００万円以下"_s},
             ClassCase{u"001"_s, u"100"_s, u"１００万円以下"_s},
             ClassCase{u"099"_s, u"9900"_s, u"９９００万円以下"_s},
             ClassCase{u"100"_s, u"１億円以下"_s, u"１億円以下"_s},
             ClassCase{u"701"_s, u"新馬"_s, u"新馬"_s},
             ClassCase{u"702"_s, u"未出"_s, u"未出走"_s},
             ClassCase{u"703"_s, u"未勝"_s, u"未勝利"_s},
             ClassCase{u"999"_s, u"ｵｰﾌﾟﾝ"_s, u"オープン"_s},
             ClassCase{u"000"_s, u""_s, u"　"_s},
             ClassCase{u"   "_s, u""_s, u""_s},
             ClassCase{u"  5"_s, u"500"_s, u"５００万円以下"_s},
             ClassCase{u"500"_s, u""_s, u"不明"_s},
             ClassCase{u"704"_s, u""_s, u"不明"_s},
         }) {
        EXPECT_EQ(JvanShortClass(c.code), c.shortClass) << c.code.toStdString();
        EXPECT_EQ(JvanLongClass(c.code), c.longClass) << c.code.toStdString();
    }
}

TEST(JvanCodes, WeightChangeKeepsItsSignAndDropsLeadingZeros) {
    expectAll({
        {"weight change", JvanWeightChange, u"000"_s, u"±0"_s},
        {"weight change", JvanWeightChange, u"+10"_s, u"+10"_s},
        {"weight change", JvanWeightChange, u"-02"_s, u"-2"_s},
        {"weight change", JvanWeightChange, u"+04"_s, u"+4"_s},
        {"weight change", JvanWeightChange, u"-12"_s, u"-12"_s},
        {"weight change", JvanWeightChange, u"   "_s, u""_s},
    });
}

TEST(JvanCodes, ConversionsNoDisplayCalls) {
    expectAll({
        {"long weekday", JvanLongWeekday, u"3"_s, u"祝日"_s},
        {"long weekday", JvanLongWeekday, u"0"_s, u"不明"_s},
        {"condition symbols", JvanConditionSymbols, u"A1 1"_s, u"(混合) 牡 (指定)"_s},
        {"condition symbols", JvanConditionSymbols, u"G  4"_s, u"(抽) 関西配付馬(特指)"_s},
        {"condition symbols", JvanConditionSymbols, u" 1 2"_s, u"牡  見習騎手"_s},
        {"condition symbols", JvanConditionSymbols, u"    "_s, u"　"_s},
        {"padded weight rule", JvanPaddedWeightRule, u"1"_s, u"ハンデ"_s},
        {"padded weight rule", JvanPaddedWeightRule, u"2"_s, u"別定　"_s},
        {"padded weight rule", JvanPaddedWeightRule, u"9"_s, u"　　　"_s},
        {"long track", JvanLongTrack, u"10"_s, u"平地 芝 直線"_s},
        {"long track", JvanLongTrack, u"23"_s, u"平地 ダート 左"_s},
        {"long track", JvanLongTrack, u"51"_s, u"障害 芝 襷"_s},
        {"long track", JvanLongTrack, u"30"_s, u"不明"_s},
        {"time kind", JvanTimeKind, u"2"_s, u"レコードタイム"_s},
        {"time kind", JvanTimeKind, u"0"_s, u"不明"_s},
        {"apprentice text", JvanApprenticeText, u"0"_s, u"減量なし"_s},
        {"apprentice text", JvanApprenticeText, u"3"_s, u"３Ｋｇ減(▲)"_s},
        {"apprentice text", JvanApprenticeText, u"4"_s, u"不明"_s},
        {"sales", JvanSales, u"2"_s, u"全国発売で当日売り"_s},
        {"sales", JvanSales, u"3"_s, u"不明"_s},
        {"use flag", JvanUseFlag, u"1"_s, u"使用"_s},
        {"use flag", JvanUseFlag, u"2"_s, u"不明"_s},
        {"blinker", JvanBlinker, u"1"_s, u"B"_s},
        {"blinker", JvanBlinker, u"0"_s, u""_s},
        {"data kind", JvanDataKind, u"1"_s, u"馬名登録(再登録を含む)"_s},
        {"data kind", JvanDataKind, u"3"_s, u"不明"_s},
        {"racing status", JvanRacingStatus, u"1"_s, u"抹消"_s},
        {"racing status", JvanRacingStatus, u"2"_s, u"不明"_s},
        {"origin", JvanOrigin, u"2"_s, u"外国"_s},
        {"origin", JvanOrigin, u"0"_s, u"不明"_s},
        {"breed", JvanBreed, u"5"_s, u"アングロアラブ"_s},
        {"breed", JvanBreed, u"8"_s, u"不明"_s},
        {"abnormality", JvanAbnormality, u"0"_s, u""_s},
        {"abnormality", JvanAbnormality, u"7"_s, u"降着"_s},
        {"abnormality", JvanAbnormality, u"8"_s, u""_s},
    });
}

TEST(JvanCodes, MarginsWithEitherDefault) {
    struct Margin {
        QString code;
        QString text;
    };
    for (const Margin& m : {Margin{u" 12"_s, u"1/2馬身"_s}, Margin{u"1  "_s, u"1馬身"_s},
                            Margin{u"114"_s, u"1 1/4馬身"_s}, Margin{u"7  "_s, u"7馬身"_s},
                            Margin{u"H  "_s, u"ハナ"_s}, Margin{u"Z  "_s, u"10馬身"_s}}) {
        EXPECT_EQ(JvanMargin(m.code), m.text) << m.code.toStdString();
        EXPECT_EQ(JvanMarginOrBlank(m.code), m.text) << m.code.toStdString();
    }
    // The codes keep their blanks: "1" alone is no code.
    for (const QString& unknown : {u"1"_s, u"X  "_s, u"   "_s}) {
        EXPECT_EQ(JvanMargin(unknown), u"不明");
        EXPECT_EQ(JvanMarginOrBlank(unknown), u"　　");
    }
}
