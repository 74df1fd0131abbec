#include "AmountText.h"

#include "Width.h"

namespace morv {
namespace {

constexpr qsizetype kMaxAmountDigits = 15;

bool allDigits(QStringView text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Digit groups separated by commas: the first of one to three digits, each later one of three.
bool isGrouped(QStringView text) {
    const qsizetype firstComma = text.indexOf(u',');
    if (firstComma < 1 || firstComma > 3)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool separatorPlace = i >= firstComma && (i - firstComma) % 4 == 0;
        if (separatorPlace ? text[i] != u',' : (text[i] < u'0' || text[i] > u'9'))
            return false;
    }
    return (text.size() - firstComma) % 4 == 0;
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
    const std::optional<QString> digits = amountDigits(text);
    if (!digits || digits->size() > kMaxAmountDigits)
        return 0;
    return digits->toLongLong();
}

} // namespace morv
