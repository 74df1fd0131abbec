#include "KolCodes.h"

#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "racedata/CodeTable.h"
#include "racedata/HorseSymbols.h"

namespace morv {
namespace {

constexpr std::u16string_view kWeekdayNames = u"土日月火水木金";

constexpr CodeText kHolidays[] = {
    {u"1", u" 祝日"},
    {u"2", u" 振替"},
    {u"3", u" 国民"},
};

constexpr CodeText kGrades[] = {
    {u"0", u"G1"}, {u"1", u"G2"}, {u"2", u"G3"}, {u"3", u"J1"}, {u"4", u"J2"}, {u"5", u"J3"},
};

constexpr CodeText kWeightRules[] = {
    {u"00", u"別定"}, {u"01", u"馬齢"}, {u"02", u"ハンデ"}, {u"03", u"定量"}, {u"90", u"規定"},
};

constexpr CodeText kAgeClasses[] = {
    {u"0", u"２歳"},     {u"1", u"３歳"},     {u"2", u"４歳"},
    {u"3", u"３歳以上"}, {u"4", u"４歳以上"}, {u"5", u"３歳以上"},
    {u"6", u"４歳以上"}, {u"7", u"３歳以上"}, {u"8", u"４歳以上"},
};

constexpr CodeText kAdditionalConditions[] = {
    {u"00", u"勝入"},
    {u"01", u"九州産馬"},
    {u"02", u"内国"},
    {u"03", u"牝"},
    {u"04", u"(混)"},
    {u"05", u"(父)"},
    {u"06", u"(抽)"},
    {u"07", u"(市)(抽)"},
    {u"08", u"(混)勝入"},
    {u"09", u"[抽]"},
    {u"10", u"(混)牝"},
    {u"11", u"(市)"},
    {u"12", u"(招)"},
    {u"13", u"(混)(指)"},
    {u"14", u"(抽)勝入"},
    {u"15", u"(抽)関西配布馬"},
    {u"16", u"(抽)関東配布馬"},
    {u"17", u"[抽]関西配布馬"},
    {u"18", u"[抽]関東配布馬"},
    {u"19", u"(市)(抽)関西配布馬"},
    {u"20", u"(市)(抽)関東配布馬"},
    {u"21", u"(指)"},
    {u"22", u"芦毛"},
    {u"23", u"栗毛"},
    {u"24", u"牡"},
    {u"25", u"交流"},
    {u"26", u"千葉産"},
    {u"27", u"(混)牡せん馬"},
    {u"28", u"牡せん馬"},
    {u"29", u"国際"},
    {u"30", u"(指定)"},
    {u"31", u"(特指)"},
    {u"32", u"[指定]"},
    {u"33", u"牡・牝"},
    {u"34", u"ＪＲＡ認定"},
    {u"35", u"牝馬(国際)"},
};

constexpr CodeText kDesignations[] = {
    {u"01", u"(指定)"},
    {u"02", u"(特指)"},
    {u"03", u"[指定]"},
    {u"04", u"(指)"},
};

constexpr CodeText kSurfaces[] = {{u"0", u"ダ"}, {u"1", u"芝"}};

constexpr CodeText kDirections[] = {{u"0", u"右"}, {u"1", u"左"}, {u"2", u"直線"}};

constexpr CodeText kCourseRoutes[] = {
    {u"0", u"内廻り"}, {u"1", u"外廻り"}, {u"2", u"外→内"}, {u"3", u"タスキ"},
    {u"4", u"大障害"}, {u"5", u"内２週"}, {u"6", u"内→外"},
};

constexpr CodeText kCourseLanes[] = {
    {u"0", u"Aコース"}, {u"1", u"Bコース"},  {u"2", u"Cコース"},
    {u"3", u"Dコース"}, {u"4", u"A1コース"}, {u"5", u"A2コース"},
};

constexpr CodeText kPaces[] = {{u"0", u"H"}, {u"1", u"M"}, {u"2", u"S"}};

constexpr CodeText kWeathers[] = {
    {u"0", u"晴"}, {u"1", u"曇"}, {u"2", u"雨"}, {u"3", u"小雨"}, {u"4", u"雪"}, {u"5", u"風"},
};

constexpr CodeText kGoings[] = {{u"0", u"良"}, {u"1", u"稍"}, {u"2", u"重"}, {u"3", u"不"}};

constexpr CodeText kSexes[] = {{u"0", u"牡"}, {u"1", u"牝"}, {u"2", u"ｾﾝ"}};

constexpr CodeText kPreSales[] = {{u"1", u"前売"}};

constexpr CodeText kMarks[] = {
    {u"0", u"◎"}, {u"1", u"○"}, {u"2", u"▲"}, {u"3", u"△"}, {u"4", u"×"},
};

constexpr CodeText kTrainings[] = {
    {u"1", u"一変"}, {u"2", u"平行"}, {u"3", u"調落"}, {u"4", u"良化"}, {u"5", u"下降"},
};

constexpr CodeText kCoatColours[] = {
    {u"01", u"栗"},   {u"02", u"栃栗"}, {u"03", u"鹿"},   {u"23", u"鹿"},   {u"28", u"鹿"},
    {u"05", u"青鹿"}, {u"06", u"青"},   {u"07", u"芦"},   {u"08", u"栗粕"}, {u"09", u"鹿粕"},
    {u"10", u"青粕"}, {u"11", u"白"},   {u"12", u"芦鹿"}, {u"13", u"粕"},   {u"21", u"芦"},
    {u"22", u"芦"},   {u"25", u"芦"},   {u"26", u"芦"},   {u"27", u"芦"},   {u"29", u"芦"},
    {u"04", u"黒鹿"}, {u"20", u"黒鹿"}, {u"24", u"黒鹿"}, {u"30", u"黒鹿"}, {u"31", u"黒鹿"},
    {u"32", u"黒鹿"}, {u"33", u"黒鹿"}, {u"34", u"黒鹿"}, {u"35", u"黒鹿"},
};

constexpr CodeText kAbnormalities[] = {
    {u"00", u"除外"}, {u"35", u"除外"}, {u"31", u"落馬"}, {u"32", u"失格"},
    {u"33", u"中止"}, {u"34", u"取消"}, {u"36", u"降着"}, {u"37", u"繰上"},
};

// Corner codes: these give no position; "40".."68" are positions 0..28.
constexpr CodeText kCornerBlanks[] = {{u"31", u""}, {u"32", u""}};
constexpr std::u16string_view kFirstCornerPosition = u"40";
constexpr std::u16string_view kLastCornerPosition = u"68";
constexpr int kCornerPositionBase = 40;

} // namespace

QString KolWeekday(QStringView code) {
    const int day = code.size() == 2 ? code.mid(1, 1).toInt() : 0;
    if (day < 1 || day > int(kWeekdayNames.size()))
        return {};
    return QChar(kWeekdayNames[std::size_t(day - 1)]) + lookUp(kHolidays, code.left(1), u"");
}

QString KolGrade(QStringView code) {
    return lookUp(kGrades, code, u"");
}

QString KolWeightRule(QStringView code) {
    return lookUp(kWeightRules, code, u"");
}

QString KolAgeClass(QStringView code) {
    return lookUp(kAgeClasses, code, u"");
}

QString KolAdditionalCondition(QStringView code) {
    return lookUp(kAdditionalConditions, code, u"");
}

QString KolDesignation(QStringView code) {
    return lookUp(kDesignations, code, u"");
}

QString KolSurface(QStringView code) {
    return lookUp(kSurfaces, code, u"");
}

QString KolDirection(QStringView code) {
    return lookUp(kDirections, code, u"");
}

QString KolCourseRoute(QStringView code) {
    return lookUp(kCourseRoutes, code, u"");
}

QString KolCourseLane(QStringView code) {
    return lookUp(kCourseLanes, code, u"");
}

QString KolPace(QStringView code) {
    return lookUp(kPaces, code, u"");
}

QString KolWeather(QStringView code) {
    return lookUp(kWeathers, code, u"");
}

QString KolGoing(QStringView code) {
    return lookUp(kGoings, code, u"");
}

QString KolSex(QStringView code) {
    return lookUp(kSexes, code, u"");
}

QString KolPreSale(QStringView code) {
    return lookUp(kPreSales, code, u"");
}

QString KolMark(QStringView code) {
    return lookUp(kMarks, code, u"");
}

QString KolTraining(QStringView code) {
    return lookUp(kTrainings, code, u"");
}

QString KolCoatColour(QStringView code) {
    return lookUp(kCoatColours, code, u"");
}

QString KolHorseSymbol(QStringView code) {
    return lookUp(kHorseSymbols, code, u"");
}

QString KolAbnormality(QStringView code) {
    return lookUp(kAbnormalities, code, code);
}

QString KolCorner(QStringView code) {
    QString position = lookUp(kCornerBlanks, code, code);
    if (code.size() == 2 && code.compare(kFirstCornerPosition) >= 0 &&
        code.compare(kLastCornerPosition) <= 0)
        position = QString::number(integerValue(code) - kCornerPositionBase);
    return RightAlign(position, AlignMode::Numeric, 2).rightJustified(2, u' ');
}

} // namespace morv
