#pragma once

#include <QString>

// The pieces that the JRA-VAN and KOL past-race texts share.
namespace morv {

// Three digits in tenths: the value of the first two digits, ".", the last digit ("550" gives
// 55.0, "003" 0.3).
QString TenthsText(const QString& digits);

// The other horse (the winner, or the runner-up when this horse won) in half-width: the first 8
// characters of `name` and the time difference to it in tenths (`differenceDigits`); the
// difference first when this horse won, since it is then the margin over the runner-up.
QString OtherHorseText(const QString& name, const QString& differenceDigits, bool won);

// A finishing position of 1 to 9 as one full-width digit; any other text (two-digit positions,
// abnormalities) unchanged.
QString FinishText(const QString& finish);

} // namespace morv
