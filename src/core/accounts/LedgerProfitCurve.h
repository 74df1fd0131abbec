#pragma once

#include "LedgerReport.h"

#include <QDate>
#include <vector>

namespace morv {

// One point of the profit curve: the profit of every day up to and including `date`.
struct LedgerProfitPoint {
    QDate date;
    qint64 profit = 0;
    friend bool operator==(const LedgerProfitPoint&, const LedgerProfitPoint&) = default;
};

// The running profit of the day rows of LedgerSums (keys yyyy-MM-dd, in date order): one point
// per day. Rows whose key is no date are left out.
std::vector<LedgerProfitPoint> CumulativeProfit(const std::vector<LedgerRow>& days);

} // namespace morv
