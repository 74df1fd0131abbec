#include "Investment.h"

#include "app/AmountText.h"
#include "app/TextValue.h"
#include "BetList.h"
#include "RacePayout.h"
#include "ShortPayouts.h"
#include "TargetProfit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QStringList>
#include <vector>

namespace morv {
namespace {

// The error told when a number of the calculation leaves its range.
constexpr int kOverflowError = 6;
constexpr char16_t kOverflowDescription[] = u"オーバーフローしました";

struct ChosenRow {
    qsizetype index;
    double odds;
};

std::vector<ChosenRow> chosenRows(const BetList& list) {
    std::vector<ChosenRow> chosen;
    for (qsizetype i = 0; i < list.size() && chosen.size() < kInvestmentRowLimit; ++i) {
        const BetRow& row = list.row(i);
        if (row.checked || row.selected)
            chosen.push_back({i, numericValue(row[ColOdds])});
    }
    return chosen;
}

std::vector<int64_t> evenStake(int64_t budget, std::size_t n) {
    const int64_t share = budget / int64_t(n);
    const int64_t amount = share < 100 ? 100 : share / 100 * 100;
    return std::vector<int64_t>(n, amount);
}

// Whole hundreds, rounded at the third digit from the left: 6666 → 6700, 3333 → 3300,
// 12345 → 12300.
int64_t roundAtThirdDigit(int64_t v) {
    if (v < 100)
        return 100;
    const int64_t down = v / 100 * 100;
    return QString::number(v).at(2) >= u'5' ? down + 100 : down;
}

// What an even payout computes, and whether a number ran out of range on the way.
struct Payout {
    std::vector<int64_t> amounts;
    bool overflow = false;
};

Payout evenPayout(int64_t budget, const std::vector<ChosenRow>& chosen) {
    double highest = 0;
    for (const ChosenRow& row : chosen)
        highest = std::max(highest, row.odds);
    Payout payout;
    // The weights are kept to two decimals; the row with the highest odds weighs 1. Odds too far
    // apart give a weight beyond any number: that row weighs nothing and the overflow is told.
    std::vector<double> weights;
    double sum = 0;
    for (const ChosenRow& row : chosen) {
        const double weight = std::floor(highest / row.odds * 100) / 100;
        payout.overflow |= !std::isfinite(weight);
        weights.push_back(std::isfinite(weight) ? weight : 0);
        sum += weights.back();
    }
    for (double weight : weights) {
        const double v = std::floor(double(budget) / sum * weight);
        // The share of one row is held in 32 bits; one that is not is left at 0.
        if (!(v >= 0 && v <= double(std::numeric_limits<int32_t>::max()))) {
            payout.overflow = true;
            payout.amounts.push_back(0);
            continue;
        }
        payout.amounts.push_back(roundAtThirdDigit(int64_t(v)));
    }
    return payout;
}

// The refusal for chosen rows whose odds cannot weigh a payout (they would divide by zero),
// with their 1-based numbers; empty when every row has usable odds.
QString oddsRefusal(const std::vector<ChosenRow>& chosen, QStringView kindName) {
    QStringList rows;
    for (const ChosenRow& row : chosen)
        if (!(row.odds > 0))
            rows.append(QString::number(row.index + 1));
    if (rows.isEmpty())
        return {};
    return QStringLiteral("オッズのない買目があるため%1を計算できません（%2行目）")
        .arg(kindName, rows.join(u", "));
}

TargetAllocation targetProfit(const BetList& list, const std::vector<ChosenRow>& chosen,
                              int64_t budget, int64_t target) {
    std::vector<TargetBet> bets;
    for (const ChosenRow& row : chosen)
        bets.push_back({raceOf(list.row(row.index)), row.odds});
    return targetProfitAmounts(bets, budget, target);
}

} // namespace

std::optional<QString> Soneki(BetList& list, InvestmentKind kind, QStringView budgetText,
                              int64_t targetYen) {
    const int64_t budget =
        std::min<int64_t>(amountYen(budgetText), std::numeric_limits<int32_t>::max());
    const std::vector<ChosenRow> chosen = chosenRows(list);
    if (chosen.empty())
        return QString::fromUtf16(kNothingToCalculate);
    std::vector<int64_t> amounts;
    bool overflow = false;
    if (kind == InvestmentKind::EvenStake) {
        amounts = evenStake(budget, chosen.size());
    } else if (kind == InvestmentKind::EvenPayout) {
        if (const QString refusal = oddsRefusal(chosen, u"平均払戻"); !refusal.isEmpty())
            return refusal;
        Payout payout = evenPayout(budget, chosen);
        amounts = std::move(payout.amounts);
        overflow = payout.overflow;
    } else {
        if (const QString refusal = oddsRefusal(chosen, u"目標利益"); !refusal.isEmpty())
            return refusal;
        TargetAllocation allocation = targetProfit(list, chosen, budget, targetYen);
        if (!allocation.refusal.isEmpty())
            return allocation.refusal;
        amounts = std::move(allocation.amounts);
    }
    std::vector<qsizetype> written;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        list.setCell(chosen[i].index, ColAmount, QString::number(amounts[i]));
        list.setChecked(chosen[i].index, false);
        written.push_back(chosen[i].index);
    }
    MarkShortPayouts(list, written);
    if (overflow)
        return QStringLiteral("投資計算 Err %1 %2")
            .arg(kOverflowError)
            .arg(QStringView(kOverflowDescription));
    return std::nullopt;
}

} // namespace morv
