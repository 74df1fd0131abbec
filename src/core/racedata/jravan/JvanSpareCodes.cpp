#include "JvanSpareCodes.h"

#include "app/TextValue.h"
#include "racedata/CodeTable.h"

namespace morv {
namespace {

constexpr std::u16string_view kUnknown = u"不明";

constexpr CodeText kLongWeekdays[] = {
    {u"1", u"土曜"}, {u"2", u"日曜"}, {u"3", u"祝日"}, {u"4", u"月曜"},
    {u"5", u"火曜"}, {u"6", u"水曜"}, {u"7", u"木曜"}, {u"8", u"金曜"},
};

constexpr CodeText kConditionFirst[] = {
    {u"A", u"(混合)"},
    {u"B", u"(父)"},
    {u"C", u"(市)"},
    {u"D", u"(抽)"},
    {u"E", u"[抽]"},
    {u"F", u"(市)(抽)"},
    {u"G", u"(抽) 関西配付馬"},
    {u"H", u"(抽) 関東配付馬"},
    {u"I", u"[抽] 関西配付馬"},
    {u"J", u"[抽] 関東配付馬"},
    {u"K", u"(市)(抽) 関西配付馬"},
    {u"L", u"(市)(抽) 関東配付馬"},
    {u"M", u"九州産馬"},
    {u"N", u"(国際)"},
};

constexpr CodeText kConditionSecond[] = {
    {u"1", u" 牡 "},
    {u"2", u" 牝 "},
    {u"3", u" 牡・ｾﾝ "},
    {u"4", u" 牡・牝 "},
};

constexpr CodeText kConditionLast[] = {
    {u"1", u"(指定)"},
    {u"2", u" 見習騎手 "},
    {u"3", u"[指定]"},
    {u"4", u"(特指)"},
};

constexpr CodeText kPaddedWeightRules[] = {
    {u"1", u"ハンデ"},
    {u"2", u"別定　"},
    {u"3", u"馬齢　"},
    {u"4", u"定量　"},
};

constexpr ValueText kLongTracks[] = {
    {10, u"平地 芝 直線"},        {11, u"平地 芝 左"},
    {12, u"平地 芝 左 外"},       {13, u"平地 芝 左 内 -> 外"},
    {14, u"平地 芝 左 外 -> 内"}, {15, u"平地 芝 左 内２周"},
    {16, u"平地 芝 左 外２周"},   {17, u"平地 芝 右"},
    {18, u"平地 芝 右 外回り"},   {19, u"平地 芝 右 内 -> 外"},
    {20, u"平地 芝 右 外 -> 内"}, {21, u"平地 芝 右 内２周"},
    {22, u"平地 芝 右 外２周"},   {23, u"平地 ダート 左"},
    {24, u"平地 ダート 右"},      {29, u"平地 ダート 直線"},
    {51, u"障害 芝 襷"},          {52, u"障害 芝 -> ダート"},
    {53, u"障害 芝 左"},          {54, u"障害 芝"},
    {55, u"障害 芝 外回り"},      {56, u"障害 芝 外 -> 内"},
    {57, u"障害 芝 内 -> 外"},    {58, u"障害 芝 内２周"},
    {59, u"障害 芝 外２周"},
};

constexpr CodeText kTimeKinds[] = {
    {u"1", u"基準タイム"},
    {u"2", u"レコードタイム"},
};

constexpr CodeText kApprenticeTexts[] = {
    {u"0", u"減量なし"},
    {u"1", u"１Ｋｇ減(☆)"},
    {u"2", u"２Ｋｇ減(△)"},
    {u"3", u"３Ｋｇ減(▲)"},
};

constexpr CodeText kSales[] = {
    {u"0", u"全国発売でない"},
    {u"1", u"全国発売で前日売り"},
    {u"2", u"全国発売で当日売り"},
};

constexpr CodeText kUseFlags[] = {
    {u"0", u"未使用"},
    {u"1", u"使用"},
};

constexpr CodeText kBlinkers[] = {
    {u"1", u"B"},
};

constexpr CodeText kDataKinds[] = {
    {u"0", u"成績更新"},
    {u"1", u"馬名登録(再登録を含む)"},
    {u"2", u"馬名変更"},
};

constexpr CodeText kRacingStatuses[] = {
    {u"0", u"現役"},
    {u"1", u"抹消"},
};

constexpr CodeText kOrigins[] = {
    {u"1", u"地方"},
    {u"2", u"外国"},
};

constexpr CodeText kBreeds[] = {
    {u"1", u"サラブレッド"}, {u"2", u"サラブレッド系種"}, {u"3", u"準サラブレッド"},
    {u"4", u"軽半血種"},     {u"5", u"アングロアラブ"},   {u"6", u"アラブ系種"},
    {u"7", u"アラブ"},
};

constexpr CodeText kAbnormalities[] = {
    {u"0", u""},         {u"1", u"出走取消"}, {u"2", u"発走除外"},   {u"3", u"競走除外"},
    {u"4", u"競走中止"}, {u"5", u"失格"},     {u"6", u"落馬再騎乗"}, {u"7", u"降着"},
};

constexpr CodeText kMargins[] = {
    {u" 12", u"1/2馬身"},   {u" 34", u"3/4馬身"},   {u"1  ", u"1馬身"}, {u"112", u"1 1/2馬身"},
    {u"114", u"1 1/4馬身"}, {u"134", u"1 3/4馬身"}, {u"2  ", u"2馬身"}, {u"212", u"2 1/2馬身"},
    {u"3  ", u"3馬身"},     {u"312", u"3 1/2馬身"}, {u"4  ", u"4馬身"}, {u"5  ", u"5馬身"},
    {u"6  ", u"6馬身"},     {u"7  ", u"7馬身"},     {u"8  ", u"8馬身"}, {u"9  ", u"9馬身"},
    {u"A  ", u"アタマ"},    {u"D  ", u"同着"},      {u"H  ", u"ハナ"},  {u"K  ", u"クビ"},
    {u"T  ", u"大差"},      {u"Z  ", u"10馬身"},
};

} // namespace

QString JvanLongWeekday(QStringView code) {
    return lookUp(kLongWeekdays, code, kUnknown);
}

QString JvanConditionSymbols(QStringView code) {
    const QString symbols = lookUp(kConditionFirst, code.left(1), u"") +
                            lookUp(kConditionSecond, code.mid(1, 1), u"") +
                            lookUp(kConditionLast, code.right(1), u"");
    const QString trimmed = symbols.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("　") : trimmed;
}

QString JvanPaddedWeightRule(QStringView code) {
    return lookUp(kPaddedWeightRules, code, u"　　　");
}

QString JvanLongTrack(QStringView code) {
    return lookUp(kLongTracks, numericValue(code), kUnknown);
}

QString JvanTimeKind(QStringView code) {
    return lookUp(kTimeKinds, code, kUnknown);
}

QString JvanApprenticeText(QStringView code) {
    return lookUp(kApprenticeTexts, code, kUnknown);
}

QString JvanSales(QStringView code) {
    return lookUp(kSales, code, kUnknown);
}

QString JvanUseFlag(QStringView code) {
    return lookUp(kUseFlags, code, kUnknown);
}

QString JvanBlinker(QStringView code) {
    return lookUp(kBlinkers, code, u"");
}

QString JvanDataKind(QStringView code) {
    return lookUp(kDataKinds, code, kUnknown);
}

QString JvanRacingStatus(QStringView code) {
    return lookUp(kRacingStatuses, code, kUnknown);
}

QString JvanOrigin(QStringView code) {
    return lookUp(kOrigins, code, kUnknown);
}

QString JvanBreed(QStringView code) {
    return lookUp(kBreeds, code, kUnknown);
}

QString JvanAbnormality(QStringView code) {
    return lookUp(kAbnormalities, code, u"");
}

QString JvanMargin(QStringView code) {
    return lookUp(kMargins, code, kUnknown);
}

QString JvanMarginOrBlank(QStringView code) {
    return lookUp(kMargins, code, u"　　");
}

} // namespace morv
