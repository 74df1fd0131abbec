#include "Investment.h"

#include "app/TextValue.h"
#include "BetList.h"

#include <algorithm>
#include <cmath>
#include <QStringList>
#include <vector>

namespace morv {
namespace {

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

std::vector<int64_t> evenPayout(int64_t budget, const std::vector<ChosenRow>& chosen) {
    double highest = 0;
    for (const ChosenRow& row : chosen)
        highest = std::max(highest, row.odds);
    // The weights are kept to two decimals; the row with the highest odds weighs 1.
    std::vector<double> weights;
    double sum = 0;
    for (const ChosenRow& row : chosen) {
        weights.push_back(std::floor(highest / row.odds * 100) / 100);
        sum += weights.back();
    }
    std::vector<int64_t> amounts;
    for (double weight : weights)
        amounts.push_back(roundAtThirdDigit(int64_t(std::floor(double(budget) / sum * weight))));
    return amounts;
}

// The 1-based numbers of the chosen rows whose odds cannot weigh a payout.
QStringList rowsWithoutOdds(const std::vector<ChosenRow>& chosen) {
    QStringList rows;
    for (const ChosenRow& row : chosen)
        if (!(row.odds > 0))
            rows.append(QString::number(row.index + 1));
    return rows;
}

} // namespace

std::optional<QString> Soneki(BetList& list, InvestmentKind kind, QStringView budgetText) {
    const int64_t budget = toInt32(numericValue(budgetText));
    const std::vector<ChosenRow> chosen = chosenRows(list);
    if (chosen.empty())
        return QString::fromUtf16(kNothingToCalculate);
    std::vector<int64_t> amounts;
    if (kind == InvestmentKind::EvenStake) {
        amounts = evenStake(budget, chosen.size());
    } else {
        // Such a row would divide by zero: refuse the whole calculation instead.
        const QStringList missing = rowsWithoutOdds(chosen);
        if (!missing.isEmpty())
            return QStringLiteral("オッズのない買目があるため平均払戻を計算できません（") +
                   missing.join(u", ") + QStringLiteral("行目）");
        amounts = evenPayout(budget, chosen);
    }
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        list.setCell(chosen[i].index, ColAmount, QString::number(amounts[i]));
        list.setChecked(chosen[i].index, false);
    }
    return std::nullopt;
}

} // namespace morv
