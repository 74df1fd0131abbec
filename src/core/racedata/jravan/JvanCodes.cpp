#include "JvanCodes.h"

#include "app/TextValue.h"
#include "racedata/CodeTable.h"
#include "racedata/HorseSymbols.h"

namespace morv {
namespace {

constexpr CodeText kWeekdays[] = {
    {u"1", u"土"}, {u"2", u"日"}, {u"3", u"祝"}, {u"4", u"月"},
    {u"5", u"火"}, {u"6", u"水"}, {u"7", u"木"}, {u"8", u"金"},
};

constexpr CodeText kGrades[] = {
    {u"A", u"G1"}, {u"B", u"G2"}, {u"C", u"G3"}, {u"F", u"J1"}, {u"G", u"J2"}, {u"H", u"J3"},
};

constexpr CodeText kCalendarGrades[] = {
    {u"A", u"G1"}, {u"B", u"G2"}, {u"C", u"G3"}, {u"D", u"重賞"}, {u"E", u"特別"},
    {u"F", u"J1"}, {u"G", u"J2"}, {u"H", u"J3"}, {u" ", u"一般"},
};

// The gaps are half-width blanks: six after 系, two after 障害.
constexpr CodeText kRaceKinds[] = {
    {u"11", u"サラ系      ３歳"},     {u"12", u"サラ系      ４歳"},
    {u"13", u"サラ系      ４歳以上"}, {u"14", u"サラ系      ５歳以上"},
    {u"18", u"サラ系障害  ４歳以上"}, {u"19", u"サラ系障害  ５歳以上"},
    {u"21", u"アラ系      ３歳"},     {u"22", u"アラ系      ４歳"},
    {u"23", u"アラ系      ４歳以上"}, {u"24", u"アラ系      ５歳以上"},
};

constexpr CodeText kWeightRules[] = {
    {u"1", u"ﾊﾝﾃﾞ"},
    {u"2", u"別定"},
    {u"3", u"馬齢"},
    {u"4", u"定量"},
};

constexpr ValueText kTracks[] = {
    {10, u"芝 直線"},          {11, u"芝 左"},
    {12, u"芝 左 外"},         {13, u"芝 左 内 -> 外"},
    {14, u"芝 左 外 -> 内"},   {15, u"芝 左 内２周"},
    {16, u"芝 左 外２周"},     {17, u"芝 右"},
    {18, u"芝 右 外回り"},     {19, u"芝 右 内 -> 外"},
    {20, u"芝 右 外 -> 内"},   {21, u"芝 右 内２周"},
    {22, u"芝 右 外２周"},     {23, u"ダート 左"},
    {24, u"ダート 右"},        {29, u"ダート 直線"},
    {51, u"障害 芝 襷"},       {52, u"障害 芝 -> ダート"},
    {53, u"障害 芝 左"},       {54, u"障害 芝"},
    {55, u"障害 芝 外回り"},   {56, u"障害 芝 外 -> 内"},
    {57, u"障害 芝 内 -> 外"}, {58, u"障害 芝 内２周"},
    {59, u"障害 芝 外２周"},
};

constexpr CodeText kGoings[] = {
    {u"1", u"良"},
    {u"2", u"稍"},
    {u"3", u"重"},
    {u"4", u"不"},
};

constexpr CodeText kWeathers[] = {
    {u"1", u"晴"}, {u"2", u"曇"}, {u"3", u"雨"}, {u"4", u"小雨"}, {u"5", u"雪"}, {u"6", u"小雪"},
};

constexpr CodeText kSexes[] = {
    {u"1", u"牡"},
    {u"2", u"牝"},
    {u"3", u"ｾﾝ"},
};

constexpr CodeText kApprenticeMarks[] = {
    {u"0", u""},
    {u"1", u"☆"},
    {u"2", u"△"},
    {u"3", u"▲"},
};

constexpr CodeText kPreSales[] = {
    {u"1", u"前売"},
};

constexpr CodeText kCoatColours[] = {
    {u"01", u"栗毛"}, {u"02", u"栃栗"}, {u"03", u"鹿毛"}, {u"04", u"黒鹿"},
    {u"05", u"青鹿"}, {u"06", u"青毛"}, {u"07", u"芦毛"}, {u"08", u"栗粕"},
    {u"09", u"鹿粕"}, {u"10", u"青粕"}, {u"11", u"白毛"},
};

// Whether a two-character code lies between `low` and `high`, compared as texts.
bool codeBetween(QStringView code, QStringView low, QStringView high) {
    return code.compare(low) >= 0 && code.compare(high) <= 0;
}

} // namespace

QString JvanWeekday(QStringView code) {
    return lookUp(kWeekdays, code, u"");
}

QString JvanGrade(QStringView code) {
    return lookUp(kGrades, code, u"");
}

QString JvanCalendarGrade(QStringView code) {
    return lookUp(kCalendarGrades, code, u"");
}

QString JvanRaceKind(QStringView code) {
    return lookUp(kRaceKinds, code, u"不明");
}

QString JvanWeightRule(QStringView code) {
    return lookUp(kWeightRules, code, u"");
}

QString JvanTrack(QStringView code) {
    return lookUp(kTracks, numericValue(code), u"");
}

QString JvanGoing(QStringView code) {
    return lookUp(kGoings, code, u"");
}

QString JvanWeather(QStringView code) {
    return lookUp(kWeathers, code, u"");
}

QString JvanSex(QStringView code) {
    return lookUp(kSexes, code, u"不明");
}

QString JvanApprenticeMark(QStringView code) {
    return lookUp(kApprenticeMarks, code, u"");
}

QString JvanPreSale(QStringView code) {
    return lookUp(kPreSales, code, u"");
}

QString JvanCoatColour(QStringView code) {
    return lookUp(kCoatColours, code, u"不明");
}

QString JvanHorseSymbol(QStringView code) {
    return lookUp(kHorseSymbols, code, u"不明");
}

QString JvanSurface(QStringView trackCode) {
    if (codeBetween(trackCode, u"10", u"22"))
        return QStringLiteral("芝");
    if (codeBetween(trackCode, u"23", u"29"))
        return QStringLiteral("ダ");
    if (JvanIsJump(trackCode))
        return QStringLiteral("障");
    return {};
}

bool JvanIsJump(QStringView trackCode) {
    return codeBetween(trackCode, u"51", u"59");
}

} // namespace morv
