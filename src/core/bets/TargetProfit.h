#pragma once

#include <cstdint>
#include <QString>
#include <vector>

// 目標利益: the least amounts such that every chosen bet, if it wins, returns its race's whole
// stake plus a target.
namespace morv {

// The largest target the window takes.
inline constexpr int kMostTargetProfitYen = 99999900;

struct TargetBet {
    QString race;    // bets with the same race share one stake (see raceOf)
    double odds = 0; // above 0
};

// The amounts, in the bets' order, or why there are none.
struct TargetAllocation {
    std::vector<int64_t> amounts;
    QString refusal; // empty when the amounts were found
};

// Per race, the least amounts in whole hundreds (at least 100) such that each bet's payout is
// at least the race's total plus `targetYen`. Refused when a race has none (its bets' 1/odds add
// up to 1 or more: raising one bet raises what every other must return) or when all races
// together need more than `budgetYen`.
TargetAllocation targetProfitAmounts(const std::vector<TargetBet>& bets, int64_t budgetYen,
                                     int64_t targetYen);

} // namespace morv
