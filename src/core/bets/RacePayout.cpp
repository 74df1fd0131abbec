#include "RacePayout.h"

#include "app/TextValue.h"

#include <algorithm>
#include <cmath>

namespace morv {
namespace {

constexpr double kRelativeSlack = 1e-9;

} // namespace

QString raceOf(const BetRow& row) {
    return row[ColMeeting].trimmed() + u' ' + numberText(numericValue(row[ColRace])) + u'R';
}

bool paysAtLeast(int64_t amount, double odds, double yen) {
    return double(amount) * odds * (1 + kRelativeSlack) >= yen;
}

int64_t leastAmountPaying(double odds, double yen) {
    int64_t amount = std::max<int64_t>(100, int64_t(std::ceil(yen / odds / 100)) * 100);
    // The division may land a step off either way; the comparison decides.
    while (amount > 100 && paysAtLeast(amount - 100, odds, yen))
        amount -= 100;
    while (!paysAtLeast(amount, odds, yen))
        amount += 100;
    return amount;
}

} // namespace morv
