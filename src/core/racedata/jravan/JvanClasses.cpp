#include "JvanClasses.h"

#include "app/TextValue.h"
#include "app/Width.h"
#include "racedata/CodeTable.h"

#include <cmath>

namespace morv {
namespace {

// Classes that are no money limit; a value of 1 to 99 is a limit in units of 1 million yen.
struct NamedClass {
    int value;
    std::u16string_view shortText;
    std::u16string_view longText;
};

constexpr NamedClass kNamedClasses[] = {
    {0, u"", u"　"},           {100, u"１億円以下", u"１億円以下"}, {701, u"新馬", u"新馬"},
    {702, u"未出", u"未出走"}, {703, u"未勝", u"未勝利"},           {999, u"ｵｰﾌﾟﾝ", u"オープン"},
};

bool isBlank(QStringView code) {
    return code.trimmed().isEmpty();
}

const NamedClass* namedClass(double value) {
    for (const NamedClass& named : kNamedClasses)
        if (named.value == value)
            return &named;
    return nullptr;
}

// The limit in units of 1 million yen, 1 to 99; 0 for any other value.
int moneyLimit(double value) {
    return value >= 1 && value <= 99 && value == std::floor(value) ? int(value) : 0;
}

} // namespace

QString JvanShortClass(QStringView code) {
    if (isBlank(code))
        return {};
    const double value = numericValue(code);
    if (const int limit = moneyLimit(value))
        return QString::number(limit) + QStringLiteral("00");
    const NamedClass* named = namedClass(value);
    return named ? tableText(named->shortText) : QString();
}

QString JvanLongClass(QStringView code) {
    if (isBlank(code))
        return {};
    const double value = numericValue(code);
    if (const int limit = moneyLimit(value))
        return width::widen(QString::number(limit * 100) + QStringLiteral("万円以下"));
    const NamedClass* named = namedClass(value);
    return named ? tableText(named->longText) : QStringLiteral("不明");
}

QString JvanWeightChange(QStringView code) {
    if (code == u"000")
        return QStringLiteral("±0");
    if (isBlank(code))
        return {};
    return code.left(1).toString() + numberText(numericValue(code.mid(1, 2)));
}

} // namespace morv
