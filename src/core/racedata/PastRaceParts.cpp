#include "PastRaceParts.h"

#include "app/TextValue.h"
#include "app/Width.h"

#include <cmath>

namespace morv {

QString TenthsText(const QString& digits) {
    return numberText(numericValue(digits.left(2))) + u'.' + digits.right(1);
}

QString OtherHorseText(const QString& name, const QString& differenceDigits, bool won) {
    const QString other = name.left(8);
    const QString difference = TenthsText(differenceDigits);
    return width::narrow(won ? difference + other : other + difference);
}

QString FinishText(const QString& finish) {
    const double value = numericValue(finish);
    if (value >= 1 && value <= 9 && value == std::floor(value))
        return width::widen(numberText(value));
    return finish;
}

} // namespace morv
