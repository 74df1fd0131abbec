#include "QuickNumbers.h"

#include "app/TextValue.h"

#include <cmath>

namespace morv {

double quickNumericValue(QStringView text) {
    // Up to nine ASCII digits and nothing else: no sign, point, blank or exponent to consider.
    if (text.isEmpty() || text.size() > 9)
        return numericValue(text);
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return numericValue(text);
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString quickNumberText(double value) {
    if (std::abs(value) < 1e9 && value == std::trunc(value))
        return QString::number(qint64(value));
    return numberText(value);
}

} // namespace morv
