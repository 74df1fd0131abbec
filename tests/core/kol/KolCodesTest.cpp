// The KOL code tables: each conversion by a table of codes and the texts they give, defaults
// included.
#include "racedata/kol/KolCodes.h"
#include "racedata/kol/KolClasses.h"
#include "racedata/kol/KolSpareCodes.h"
#include "racedata/kol/KolVenues.h"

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

} // namespace

TEST(KolCodes, EachTableGivesItsTextsAndItsDefault) {
    const Case cases[] = {
        // KOL venue codes are not JRA-VAN's: 東京 is 04 here.
        {"venue", KolVenueName, u"04"_s, u"東京"_s},
        {"venue", KolVenueName, u"00"_s, u"京都"_s},
        {"venue", KolVenueName, u"35"_s, u"札幌"_s},
        {"venue", KolVenueName, u"65"_s, u"ｱﾗﾌﾞ"_s},
        {"venue", KolVenueName, u"99"_s, u"北海"_s},
        {"venue", KolVenueName, u"47"_s, u""_s},
        {"venue", KolVenueName, u"4"_s, u""_s},
        {"weekday", KolWeekday, u"03"_s, u"月"_s},
        {"weekday", KolWeekday, u"01"_s, u"土"_s},
        {"weekday", KolWeekday, u"07"_s, u"金"_s},
        {"weekday", KolWeekday, u"13"_s, u"月 祝日"_s},
        {"weekday", KolWeekday, u"22"_s, u"日 振替"_s},
        {"weekday", KolWeekday, u"34"_s, u"火 国民"_s},
        {"weekday", KolWeekday, u"43"_s, u"月"_s},
        {"weekday", KolWeekday, u"08"_s, u""_s},
        {"weekday", KolWeekday, u"10"_s, u""_s},
        {"weekday", KolWeekday, u"  "_s, u""_s},
        {"grade", KolGrade, u"0"_s, u"G1"_s},
        {"grade", KolGrade, u"5"_s, u"J3"_s},
        {"grade", KolGrade, u" "_s, u""_s},
        {"weight rule", KolWeightRule, u"02"_s, u"ハンデ"_s},
        {"weight rule", KolWeightRule, u"90"_s, u"規定"_s},
        {"weight rule", KolWeightRule, u"2"_s, u""_s},
        {"age class", KolAgeClass, u"0"_s, u"２歳"_s},
        {"age class", KolAgeClass, u"8"_s, u"４歳以上"_s},
        {"age class", KolAgeClass, u"9"_s, u""_s},
        {"additional condition", KolAdditionalCondition, u"00"_s, u"勝入"_s},
        {"additional condition", KolAdditionalCondition, u"19"_s, u"(市)(抽)関西配布馬"_s},
        {"additional condition", KolAdditionalCondition, u"35"_s, u"牝馬(国際)"_s},
        {"additional condition", KolAdditionalCondition, u"36"_s, u""_s},
        {"designation", KolDesignation, u"03"_s, u"[指定]"_s},
        {"designation", KolDesignation, u"00"_s, u""_s},
        {"surface", KolSurface, u"0"_s, u"ダ"_s},
        {"surface", KolSurface, u"1"_s, u"芝"_s},
        {"direction", KolDirection, u"2"_s, u"直線"_s},
        {"course route", KolCourseRoute, u"6"_s, u"内→外"_s},
        {"course lane", KolCourseLane, u"5"_s, u"A2コース"_s},
        {"course lane", KolCourseLane, u"6"_s, u""_s},
        {"pace", KolPace, u"0"_s, u"H"_s},
        {"weather", KolWeather, u"5"_s, u"風"_s},
        {"going", KolGoing, u"3"_s, u"不"_s},
        {"going", KolGoing, u"4"_s, u""_s},
        {"sex", KolSex, u"2"_s, u"ｾﾝ"_s},
        {"sex", KolSex, u"3"_s, u""_s},
        {"pre-sale", KolPreSale, u"1"_s, u"前売"_s},
        {"pre-sale", KolPreSale, u"0"_s, u""_s},
        {"mark", KolMark, u"2"_s, u"▲"_s},
        {"mark", KolMark, u" "_s, u""_s},
        {"training", KolTraining, u"1"_s, u"一変"_s},
        {"training", KolTraining, u"0"_s, u""_s},
        {"coat colour", KolCoatColour, u"01"_s, u"栗"_s},
        {"coat colour", KolCoatColour, u"28"_s, u"鹿"_s},
        {"coat colour", KolCoatColour, u"29"_s, u"芦"_s},
        {"coat colour", KolCoatColour, u"33"_s, u"黒鹿"_s},
        {"coat colour", KolCoatColour, u"14"_s, u""_s},
        {"horse symbol", KolHorseSymbol, u"27"_s, u"(父)[外]"_s},
        {"horse symbol", KolHorseSymbol, u"13"_s, u""_s},
        // Finishing positions pass; abnormality codes become texts.
        {"abnormality", KolAbnormality, u"03"_s, u"03"_s},
        {"abnormality", KolAbnormality, u"34"_s, u"取消"_s},
        {"abnormality", KolAbnormality, u"00"_s, u"除外"_s},
        {"abnormality", KolAbnormality, u"37"_s, u"繰上"_s},
        {"corner", KolCorner, u"43"_s, u" 3"_s},
        {"corner", KolCorner, u"40"_s, u" 0"_s},
        {"corner", KolCorner, u"58"_s, u"18"_s},
        {"corner", KolCorner, u"68"_s, u"28"_s},
        {"corner", KolCorner, u"31"_s, u"  "_s},
        {"corner", KolCorner, u"32"_s, u"  "_s},
        {"corner", KolCorner, u"05"_s, u" 5"_s},
        {"corner", KolCorner, u"69"_s, u"69"_s},
        {"corner", KolCorner, u"  "_s, u"  "_s},
        {"short class", KolShortClass, u"00005"_s, u"OP牝"_s},
        {"short class", KolShortClass, u"00022"_s, u"B2"_s},
        {"short class", KolShortClass, u"00094"_s, u"能力試験"_s},
        {"short class", KolShortClass, u"05000"_s, u"500"_s},
        {"short class", KolShortClass, u"00095"_s, u"9.5"_s},
        {"short class", KolShortClass, u"00050"_s, u""_s},
        {"short class", KolShortClass, u"     "_s, u""_s},
        {"long class", KolLongClass, u"00005"_s, u"オープン，牝馬"_s},
        {"long class", KolLongClass, u"00009"_s, u"オーブン，牝馬，アラブ混合"_s},
        {"long class", KolLongClass, u"05000"_s, u"500万円以下"_s},
        {"long class", KolLongClass, u"00021"_s, u"B1"_s},
        {"long class", KolLongClass, u"00093"_s, u"調教試験"_s},
        {"long class", KolLongClass, u"00050"_s, u""_s},
        {"weight change", KolWeightChange, u"000"_s, u"0"_s},
        {"weight change", KolWeightChange, u"+04"_s, u"+4"_s},
        {"weight change", KolWeightChange, u"-12"_s, u"-12"_s},
        {"weight change", KolWeightChange, u"   "_s, u""_s},
        // The conversions no display calls.
        {"breed", KolBreed, u"04"_s, u"サラ系"_s},
        {"breed", KolBreed, u"50"_s, u"サラ系"_s},
        {"breed", KolBreed, u"06"_s, u""_s},
        {"region", KolRegion, u"2"_s, u"その他の公営"_s},
        {"race class", KolRaceClass, u"2"_s, u"準重賞"_s},
        {"flat or jump", KolFlatOrJump, u"1"_s, u"障害"_s},
        {"affiliation", KolAffiliation, u"3"_s, u"招"_s},
        {"training centre", KolTrainingCentre, u"2"_s, u"南"_s},
        {"training centre", KolTrainingCentre, u"9"_s, u"地"_s},
        {"abnormality text", KolAbnormalityText, u"5"_s, u"放馬"_s},
        {"distance kind", KolDistanceKind, u"3"_s, u"長"_s},
        {"origin", KolOrigin, u"4"_s, u"招待"_s},
        {"mark text", KolMarkText, u"3"_s, u"△"_s},
        {"mark text", KolMarkText, u"4"_s, u" "_s},
        {"flag", KolFlag, u"1"_s, u"*"_s},
        {"flag", KolFlag, u"0"_s, u" "_s},
        {"blinker", KolBlinkerText, u"1"_s, u"B"_s},
        {"sex limit", KolSexLimit, u"27"_s, u"$"_s},
        {"sex limit", KolSexLimit, u"23"_s, u"L"_s},
        {"sex limit", KolSexLimit, u"28"_s, u" "_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.convert(c.code), c.text) << c.table << " " << c.code.toStdString();
}

TEST(KolCodes, TheMarginPutsTheLengthsInFullWidthBeforeTheMarginsText) {
    EXPECT_EQ(KolMargin(u"00", u"2"), u"クビ");
    EXPECT_EQ(KolMargin(u"02", u"3"), u"０２ 1/2");
    EXPECT_EQ(KolMargin(u"01", u"9"), u"０１");
    EXPECT_EQ(KolMargin(u"  ", u"7"), u"大差");
}

TEST(KolCodes, AConditionConnectorFollowsItsText) {
    EXPECT_EQ(KolConditionConnector(u"３歳", u"0"), u"３歳以上");
    EXPECT_EQ(KolConditionConnector(u"500万", u"6"), u"500万以下(最後)");
    EXPECT_EQ(KolConditionConnector(u"牝", u"9"), u"牝");
}
