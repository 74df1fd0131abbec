#include "KolSpareCodes.h"

#include "racedata/CodeTable.h"

namespace morv {
namespace {

constexpr CodeText kBreeds[] = {
    {u"01", u"サラ"},   {u"02", u"アラ"},   {u"03", u"アア"},   {u"04", u"サラ系"},
    {u"05", u"アラ系"}, {u"07", u"軽半"},   {u"08", u"中半"},   {u"10", u"重半"},
    {u"11", u"アノ"},   {u"12", u"アノ系"}, {u"13", u"クリ"},   {u"14", u"クリ系"},
    {u"15", u"トロ"},   {u"16", u"トロ系"}, {u"17", u"ノニ"},   {u"18", u"ノニ系"},
    {u"19", u"ハク"},   {u"20", u"ハク系"}, {u"50", u"サラ系"},
};

constexpr CodeText kRegions[] = {
    {u"0", u"中央"}, {u"1", u"南関東"}, {u"2", u"その他の公営"}, {u"3", u"道営"}, {u"4", u"外国"},
};

constexpr CodeText kRaceClasses[] = {
    {u"0", u"一般"},
    {u"1", u"特別"},
    {u"2", u"準重賞"},
    {u"3", u"重賞"},
};

constexpr CodeText kFlatOrJump[] = {{u"0", u"平地"}, {u"1", u"障害"}};

constexpr CodeText kAffiliations[] = {{u"1", u"西"}, {u"2", u"東"}, {u"3", u"招"}};

constexpr CodeText kTrainingCentres[] = {{u"1", u"栗"}, {u"2", u"南"}, {u"3", u"北"}};

constexpr CodeText kAbnormalityTexts[] = {
    {u"1", u"出走取消"}, {u"2", u"出走除外"}, {u"3", u"競走除外"},
    {u"4", u"競走中止"}, {u"5", u"放馬"},     {u"6", u"発走除外"},
};

constexpr CodeText kDistanceKinds[] = {{u"1", u"短"}, {u"2", u"中"}, {u"3", u"長"}};

constexpr CodeText kOrigins[] = {
    {u"1", u"日本"}, {u"2", u"持込"}, {u"3", u"輸入"}, {u"4", u"招待"}, {u"5", u"外国"},
};

constexpr CodeText kMarkTexts[] = {{u"1", u"◎"}, {u"2", u"○"}, {u"3", u"△"}};

constexpr CodeText kFlags[] = {{u"1", u"*"}};

constexpr CodeText kBlinkers[] = {{u"1", u"B"}};

constexpr CodeText kSexLimits[] = {
    {u"06", u"$"}, {u"11", u"$"}, {u"16", u"$"}, {u"20", u"$"}, {u"26", u"$"}, {u"27", u"$"},
    {u"21", u"L"}, {u"22", u"L"}, {u"23", u"L"}, {u"24", u"L"}, {u"25", u"L"},
};

constexpr CodeText kConnectors[] = {
    {u"0", u"以上"}, {u"1", u"以下"},       {u"2", u"～"},         {u"3", u"未満"},
    {u"4", u"・"},   {u"5", u"以上(最後)"}, {u"6", u"以下(最後)"}, {u"7", u"未満(最後)"},
};

} // namespace

QString KolBreed(QStringView code) {
    return lookUp(kBreeds, code, u"");
}

QString KolRegion(QStringView code) {
    return lookUp(kRegions, code, u"");
}

QString KolRaceClass(QStringView code) {
    return lookUp(kRaceClasses, code, u"");
}

QString KolFlatOrJump(QStringView code) {
    return lookUp(kFlatOrJump, code, u"");
}

QString KolAffiliation(QStringView code) {
    return lookUp(kAffiliations, code, u"");
}

QString KolTrainingCentre(QStringView code) {
    return lookUp(kTrainingCentres, code, u"地");
}

QString KolAbnormalityText(QStringView code) {
    return lookUp(kAbnormalityTexts, code, u"");
}

QString KolDistanceKind(QStringView code) {
    return lookUp(kDistanceKinds, code, u"");
}

QString KolOrigin(QStringView code) {
    return lookUp(kOrigins, code, u"");
}

QString KolMarkText(QStringView code) {
    return lookUp(kMarkTexts, code, u" ");
}

QString KolFlag(QStringView code) {
    return lookUp(kFlags, code, u" ");
}

QString KolBlinkerText(QStringView code) {
    return lookUp(kBlinkers, code, u" ");
}

QString KolSexLimit(QStringView code) {
    return lookUp(kSexLimits, code, u" ");
}

QString KolConditionConnector(QStringView text, QStringView code) {
    return text.toString() + lookUp(kConnectors, code, u"");
}

} // namespace morv
