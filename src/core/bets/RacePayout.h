#pragma once

#include "BetRow.h"

#include <cstdint>
#include <QString>

// What a bet of the list pays back against what its race costs: the rules the トリガミ marks and
// the 目標利益 allocation share.
namespace morv {

// The race a row bets on, as messages name it: its meeting cell (venue and day) and race number,
// "東京８日 11R". Rows with the same text here share one stake.
QString raceOf(const BetRow& row);

// Whether `amount` yen at `odds` pays back at least `yen`. Odds are decimals, so a payout equal
// to it but for the last bits of a double counts as reaching it.
bool paysAtLeast(int64_t amount, double odds, double yen);

// The least amount in whole hundreds, at least 100, that pays back at least `yen` at `odds`
// (above 1, so that the amount stays below `yen`).
int64_t leastAmountPaying(double odds, double yen);

} // namespace morv
