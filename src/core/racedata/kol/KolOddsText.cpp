#include "KolOddsText.h"

#include "app/Formats.h"
#include "app/TextValue.h"

namespace morv {
namespace {

const QString kScratched = QStringLiteral("ﾄﾘｹｼ");

// What a field holds: a number of tenths, one of the two marks, or nothing readable.
struct OddsField {
    enum Kind { Tenths, Top, NoOdds, Unreadable } kind = Unreadable;
    int tenths = 0;
};

OddsField readField(QStringView field) {
    const QStringView t = field.trimmed();
    if (t == u"*")
        return {OddsField::Top};
    if (t == u"-")
        return {OddsField::NoOdds};
    bool ok = !t.isEmpty();
    for (QChar c : t)
        ok = ok && c >= u'0' && c <= u'9';
    const int tenths = ok ? t.toInt(&ok) : 0;
    return ok ? OddsField{OddsField::Tenths, tenths} : OddsField{};
}

QString tenthsText(int tenths) {
    return formatNumber(tenths / 10.0, u"0.0");
}

bool within(int tenths, int low, int high) {
    return tenths >= low && tenths <= high;
}

// The text of a field by its kind: the marks' texts, "" when unreadable, else `estimate`.
template <typename Estimate>
QString converted(QStringView field, const QString& top, const QString& noOdds, Estimate estimate) {
    const OddsField f = readField(field);
    switch (f.kind) {
    case OddsField::Top:
        return top;
    case OddsField::NoOdds:
        return noOdds;
    case OddsField::Tenths:
        return estimate(f.tenths);
    case OddsField::Unreadable:
        break;
    }
    return {};
}

} // namespace

QString KolWinOdds(QStringView field) {
    return converted(field, QStringLiteral("50.0"), kScratched, tenthsText);
}

QString KolBracketOdds(QStringView field) {
    return converted(field, QStringLiteral("100.0"), {}, tenthsText);
}

QString KolQuinellaOdds(QStringView field) {
    return converted(field, QStringLiteral("1000.0"), {}, tenthsText);
}

QString KolPlaceLow(QStringView field) {
    return converted(field, QStringLiteral("15.0"), kScratched, [](int n) {
        if (within(n, 10, 29))
            return QStringLiteral("1.1");
        if (within(n, 30, 59))
            return QStringLiteral("1.5");
        if (within(n, 60, 99))
            return QStringLiteral("2.0");
        return tenthsText(n / 4);
    });
}

QString KolPlaceHigh(QStringView field) {
    return converted(field, QStringLiteral("15.0"), kScratched, [](int n) {
        if (within(n, 10, 29))
            return QStringLiteral("1.3");
        if (within(n, 30, 59))
            return QStringLiteral("1.7");
        if (within(n, 60, 99))
            return QStringLiteral("2.6");
        return numberText((15 + n / 4) / 10.0);
    });
}

// Quinella odds from 4.0 to 6.9 fall between the fixed low band and the halved one: they are
// halved too, and the high value stays 1.5 above the low one.
QString KolWideLow(QStringView field) {
    return converted(field, QStringLiteral("1000.0"), {}, [](int n) {
        if (within(n, 10, 39))
            return QStringLiteral("1.5");
        if (within(n, 40, 999))
            return tenthsText(n / 2);
        if (within(n, 1000, 3000))
            return tenthsText(n / 3);
        return tenthsText(n / 4);
    });
}

QString KolWideHigh(QStringView field) {
    return converted(field, QStringLiteral("1000.0"), {}, [](int n) {
        if (within(n, 10, 39))
            return QStringLiteral("2.5");
        if (within(n, 40, 69))
            return tenthsText(n / 2 + 15);
        if (within(n, 70, 999))
            return tenthsText(n / 2 + 20);
        if (within(n, 1000, 3000))
            return tenthsText(n / 3 + 30);
        return tenthsText(n / 4 + 50);
    });
}

} // namespace morv
