#include "LedgerProfitCurve.h"

namespace morv {

std::vector<LedgerProfitPoint> CumulativeProfit(const std::vector<LedgerRow>& days) {
    std::vector<LedgerProfitPoint> points;
    points.reserve(days.size());
    qint64 profit = 0;
    for (const LedgerRow& day : days) {
        const QDate date = QDate::fromString(day.key, Qt::ISODate);
        if (!date.isValid())
            continue;
        profit += day.profit();
        points.push_back({date, profit});
    }
    return points;
}

} // namespace morv
