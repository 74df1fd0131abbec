#include "ShortPayouts.h"

#include "app/AmountText.h"
#include "app/TextValue.h"
#include "BetList.h"
#include "RacePayout.h"

#include <algorithm>
#include <map>

namespace morv {

void MarkShortPayouts(BetList& list, const std::vector<qsizetype>& chosen) {
    for (qsizetype i = 0; i < list.size(); ++i)
        list.setShortPayout(i, false);
    std::map<QString, int64_t> stakes;
    for (qsizetype i : chosen)
        stakes[raceOf(list.row(i))] += amountYen(list.row(i)[ColAmount]);
    for (qsizetype i : chosen) {
        const BetRow& row = list.row(i);
        const double odds = numericValue(row[ColOdds]);
        if (odds > 0 && !paysAtLeast(amountYen(row[ColAmount]), odds, double(stakes[raceOf(row)])))
            list.setShortPayout(i, true);
    }
}

QString ShortPayoutNote(const BetList& list) {
    const auto marked = std::count_if(list.rows().begin(), list.rows().end(),
                                      [](const BetRow& row) { return row.shortPayout; });
    if (marked == 0)
        return {};
    return QStringLiteral("トリガミ %1点").arg(marked);
}

} // namespace morv
