#include "TargetProfit.h"

#include "app/Formats.h"
#include "RacePayout.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace morv {
namespace {

// A race whose stake would pass what an amount can hold has no allocation either.
constexpr double kMostRaceStake = std::numeric_limits<int32_t>::max();

QString yen(int64_t amount) {
    return formatNumber(double(amount), u"#,##0") + QStringLiteral("円");
}

// The least amounts of one race's bets, or none. Raising the amounts to what the race's total
// asks for raises the total again; starting below every allocation that works, this climbs to the
// least one, or past any sensible stake when there is none.
std::optional<std::vector<int64_t>> raceAmounts(const std::vector<double>& odds, int64_t target) {
    double inverseSum = 0;
    for (double o : odds)
        inverseSum += 1 / o;
    if (inverseSum > 1 || (inverseSum >= 1 && target > 0))
        return std::nullopt;
    // Every allocation that works has a total of at least this: total >= (total + target) x sum.
    const double floorTotal = inverseSum < 1 ? target * inverseSum / (1 - inverseSum) : 0;
    if (floorTotal > kMostRaceStake)
        return std::nullopt;
    double total = floorTotal * (1 - 1e-9);
    std::vector<int64_t> amounts(odds.size(), 0);
    for (;;) {
        bool changed = false;
        int64_t sum = 0;
        for (std::size_t i = 0; i < odds.size(); ++i) {
            const int64_t amount = leastAmountPaying(odds[i], total + double(target));
            changed |= amount != amounts[i];
            amounts[i] = amount;
            sum += amount;
        }
        if (!changed)
            return amounts;
        if (double(sum) > kMostRaceStake)
            return std::nullopt;
        total = double(sum);
    }
}

} // namespace

TargetAllocation targetProfitAmounts(const std::vector<TargetBet>& bets, int64_t budgetYen,
                                     int64_t targetYen) {
    const int64_t target = std::max<int64_t>(0, targetYen);
    // The bets' places in the list, race by race, races in the order they first come.
    std::map<QString, std::vector<std::size_t>> races;
    std::vector<QString> raceOrder;
    for (std::size_t i = 0; i < bets.size(); ++i) {
        auto& members = races[bets[i].race];
        if (members.empty())
            raceOrder.push_back(bets[i].race);
        members.push_back(i);
    }
    TargetAllocation allocation;
    allocation.amounts.assign(bets.size(), 0);
    int64_t needed = 0;
    for (const QString& race : raceOrder) {
        const std::vector<std::size_t>& members = races[race];
        std::vector<double> odds;
        for (std::size_t i : members)
            odds.push_back(bets[i].odds);
        const std::optional<std::vector<int64_t>> amounts = raceAmounts(odds, target);
        if (!amounts) {
            allocation.refusal = QStringLiteral("目標利益に届く配分がありません（%1）").arg(race);
            return allocation;
        }
        for (std::size_t k = 0; k < members.size(); ++k) {
            allocation.amounts[members[k]] = (*amounts)[k];
            needed += (*amounts)[k];
        }
    }
    if (needed > budgetYen)
        allocation.refusal =
            QStringLiteral("予算内で目標利益に届く配分がありません。\n予算 %1　必要 %2")
                .arg(yen(budgetYen), yen(needed));
    return allocation;
}

} // namespace morv
