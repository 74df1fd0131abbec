#include "AmountText.h"

#include "Width.h"

#include <algorithm>

namespace morv {
namespace {

constexpr qsizetype kMaxAmountDigits = 15;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

// Digit groups separated by commas: the first of one to three digits, each later one of three.
bool isGrouped(QStringView text) {
    const qsizetype firstComma = text.indexOf(u',');
    if (firstComma < 1 || firstComma > 3)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool separatorPlace = i >= firstComma && (i - firstComma) % 4 == 0;
        if (separatorPlace ? text[i] != u',' : !isDigit(text[i]))
            return false;
    }
    return (text.size() - firstComma) % 4 == 0;
}

// The value of digits whose separators, if any, stand in their places; 0 for more digits than
// any amount has.
qint64 valueOfDigits(QStringView digits) {
    qint64 value = 0;
    qsizetype count = 0;
    for (const QChar c : digits) {
        if (c == u',')
            continue;
        if (++count > kMaxAmountDigits)
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Nearly every amount is ASCII digits, perhaps with commas: trimming and narrowing leave such a
// text as it is, so it is read in place, without the copies the full rule makes. Nothing for any
// other text.
std::optional<qint64> plainAmountYen(QStringView text) {
    bool comma = false;
    for (const QChar c : text) {
        if (c == u',')
            comma = true;
        else if (!isDigit(c))
            return std::nullopt;
    }
    if (text.isEmpty())
        return std::nullopt;
    return comma && !isGrouped(text) ? 0 : valueOfDigits(text);
}

} // namespace

std::optional<QString> amountDigits(QStringView text) {
    QString t = width::narrow(text.trimmed());
    if (t.isEmpty() || (t.contains(u',') && !isGrouped(t)))
        return std::nullopt;
    t.remove(u',');
    if (!allDigits(t))
        return std::nullopt;
    return t;
}

qint64 amountYen(QStringView text) {
    if (const std::optional<qint64> yen = plainAmountYen(text))
        return *yen;
    const std::optional<QString> digits = amountDigits(text);
    return digits ? valueOfDigits(*digits) : 0;
}

} // namespace morv
