#include "Formats.h"

#include <cmath>

namespace morv {

QString formatNumber(double value, QStringView pattern) {
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView integerPart = point < 0 ? pattern : pattern.left(point);
    const QStringView fractionPart = point < 0 ? QStringView() : pattern.mid(point + 1);
    const int decimals = int(fractionPart.count(u'0') + fractionPart.count(u'#'));
    const int minIntegerDigits = int(integerPart.count(u'0'));
    const bool grouped = integerPart.contains(u',');

    // A nudge of a few units in the last place makes 0.25 or 1.005 round up as their decimal
    // text says, not down as their binary value would.
    const double scale = std::pow(10.0, decimals);
    const double magnitude = std::round(std::abs(value) * scale * (1 + 1e-13)) / scale;
    QString digits = QString::number(magnitude, 'f', decimals);
    QString integerDigits = decimals > 0 ? digits.left(digits.indexOf(u'.')) : digits;
    QString fraction = decimals > 0 ? digits.mid(digits.indexOf(u'.') + 1) : QString();

    // Optional places after the point drop their trailing zeros.
    const int requiredDecimals = int(fractionPart.count(u'0'));
    while (fraction.size() > requiredDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);

    if (integerDigits == u"0" && minIntegerDigits == 0)
        integerDigits.clear();
    while (integerDigits.size() < minIntegerDigits)
        integerDigits.prepend(u'0');
    if (grouped)
        for (qsizetype i = integerDigits.size() - 3; i > 0; i -= 3)
            integerDigits.insert(i, u',');

    QString out = integerDigits;
    if (!fraction.isEmpty() || (decimals > 0 && requiredDecimals > 0))
        out += u'.' + fraction;
    else if (point >= 0 && decimals == 0)
        out += u'.';
    const bool negative = value < 0 && (magnitude != 0);
    return negative ? u'-' + out : out;
}

QString formatDate(const QDate& date, QStringView pattern) {
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        const QChar lower = c.toLower();
        if (lower == u'y')
            out += run >= 4 ? QString::number(date.year()).rightJustified(4, u'0')
                            : QString::number(date.year() % 100).rightJustified(2, u'0');
        else if (lower == u'm')
            out += run >= 2 ? QString::number(date.month()).rightJustified(2, u'0')
                            : QString::number(date.month());
        else if (lower == u'd')
            out += run >= 2 ? QString::number(date.day()).rightJustified(2, u'0')
                            : QString::number(date.day());
        else
            out += QString(run, c);
        i += run;
    }
    return out;
}

} // namespace morv
