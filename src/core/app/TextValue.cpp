#include "TextValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace morv {
namespace {

bool isSkipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The text without the blanks that the value ignores.
QString compact(QStringView text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isSkipped(c))
            s.append(c);
    return s;
}

double radixValue(QStringView digits, int radix) {
    double v = 0;
    for (QChar c : digits) {
        const int d = c.isDigit() && c.unicode() < 128 ? c.unicode() - u'0'
                      : (c.toUpper() >= u'A' && c.toUpper() <= u'F')
                          ? c.toUpper().unicode() - u'A' + 10
                          : 99;
        if (d >= radix)
            break;
        v = v * radix + d;
    }
    return v;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

template <typename T> T roundToRange(double value) {
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value); // the default rounding mode: halves to even
    if (r <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (r >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(r);
}

// Plain whole numbers of up to nine digits ("12", "1000") are by far the most frequent texts:
// they skip the general path.
std::optional<double> plainWholeNumber(QStringView text) {
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

double numericValue(QStringView text) {
    if (const auto whole = plainWholeNumber(text))
        return *whole;
    const QString s = compact(text);
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind == u'H')
            return radixValue(QStringView(s).mid(2), 16);
        if (kind == u'O')
            return radixValue(QStringView(s).mid(2), 8);
        return 0;
    }
    // Take the longest prefix shaped like a decimal number, then let the library convert it.
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    const qsizetype mantissaStart = i;
    while (i < s.size() && isAsciiDigit(s[i]))
        ++i;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && isAsciiDigit(s[i]))
            ++i;
    }
    const qsizetype mantissaEnd = i;
    if (mantissaEnd == mantissaStart ||
        (mantissaEnd - mantissaStart == 1 && s[mantissaStart] == u'.'))
        return 0;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        if (j < s.size() && isAsciiDigit(s[j])) {
            while (j < s.size() && isAsciiDigit(s[j]))
                ++j;
            i = j;
        }
    }
    QString number = s.left(i);
    number.replace(u'D', u'E')
        .replace(u'd', u'e')
        .replace(QStringLiteral(".E"), QStringLiteral("E"));
    if (number.endsWith(u'.'))
        number.chop(1);
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

int16_t toInt16(double value) {
    return roundToRange<int16_t>(value);
}

int32_t toInt32(double value) {
    return roundToRange<int32_t>(value);
}

int32_t integerValue(QStringView text) {
    return toInt32(numericValue(text));
}

QString numberText(double value) {
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    if (std::abs(value) < 1e9 && value == std::trunc(value))
        return QString::number(qint64(value));
    if (std::abs(value) >= 1e15 || std::abs(value) < 1e-9)
        return QString::number(value, 'g', 15);
    // Fifteen significant digits, as a double holds them.
    const int decimals = std::max(0, 14 - int(std::floor(std::log10(std::abs(value)))));
    QString s = QString::number(value, 'f', decimals);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s;
}

} // namespace morv
