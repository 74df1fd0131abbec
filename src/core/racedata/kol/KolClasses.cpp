#include "KolClasses.h"

#include "app/TextValue.h"
#include "app/Width.h"
#include "racedata/CodeTable.h"

namespace morv {
namespace {

constexpr ValueText kLongClasses[] = {
    {0, u"未受"},     {1, u"新馬"},
    {2, u"未出走"},   {3, u"未勝利"},
    {4, u"オープン"}, {5, u"オープン，牝馬"},
    {6, u"指定馬"},   {7, u"勝入オープン"},
    {8, u"牝馬"},     {9, u"オーブン，牝馬，アラブ混合"},
};

constexpr CodeText kShortClasses[] = {
    {u"00000", u"未受"},        {u"00001", u"新馬"},     {u"00002", u"未出"},
    {u"00003", u"未勝"},        {u"00004", u"OP"},       {u"00005", u"OP牝"},
    {u"00006", u"指定"},        {u"00007", u"勝入OP"},   {u"00008", u"牝馬"},
    {u"00009", u"OP牝馬,アラ"}, {u"00010", u"A"},        {u"00011", u"A1"},
    {u"00012", u"A2"},          {u"00013", u"A3"},       {u"00014", u"A4"},
    {u"00020", u"B"},           {u"00021", u"B1"},       {u"00022", u"B2"},
    {u"00023", u"B3"},          {u"00024", u"B4"},       {u"00030", u"C"},
    {u"00031", u"C1"},          {u"00032", u"C2"},       {u"00033", u"C3"},
    {u"00034", u"C4"},          {u"00040", u"D"},        {u"00041", u"D1"},
    {u"00042", u"D2"},          {u"00043", u"D3"},       {u"00044", u"D4"},
    {u"00093", u"調教試験"},    {u"00094", u"能力試験"},
};

// Codes above this value are prize limits in thousands of yen (05000: 500万円).
constexpr double kLastClassCode = 94;

constexpr CodeText kMargins[] = {
    {u"0", u"ハナ"}, {u"1", u"アタマ"}, {u"2", u"クビ"}, {u"3", u"1/2"},
    {u"4", u"1/4"},  {u"5", u"1/4"},    {u"6", u"同着"}, {u"7", u"大差"},
};

} // namespace

QString KolShortClass(QStringView code) {
    const QString listed = lookUp(kShortClasses, code, u"");
    if (!listed.isEmpty())
        return listed;
    const double value = numericValue(code);
    return value > kLastClassCode ? numberText(value / 10) : QString();
}

QString KolLongClass(QStringView code) {
    const double value = numericValue(code);
    if (value > kLastClassCode)
        return KolShortClass(code) + QStringLiteral("万円以下");
    return lookUp(kLongClasses, value, KolShortClass(code));
}

QString KolWeightChange(QStringView code) {
    if (code == u"000")
        return QStringLiteral("0");
    if (code.trimmed().isEmpty())
        return {};
    return code.left(1).toString() + QString::number(integerValue(code.mid(1, 2)));
}

QString KolMargin(QStringView lengths, QStringView code) {
    QString margin = lookUp(kMargins, code, u"");
    if (integerValue(lengths) != 0)
        margin = width::widen(lengths) + u' ' + margin;
    return margin.trimmed();
}

} // namespace morv
