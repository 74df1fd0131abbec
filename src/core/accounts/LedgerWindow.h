#pragma once

#include "app/Grid.h"
#include "LedgerProfitCurve.h"
#include "LedgerReport.h"
#include "NoteBetFiles.h"

#include <array>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

// The purchase ledger window (購入台帳): purchases, returns, profit and return rate grouped by
// day, month, venue or bet type over a date range, with a total row, and the cumulative profit
// day by day. The window shows the grid and the curve and writes the CSV; all of it is made here.
namespace morv {

class Ledger;

enum LedgerColumn {
    LedgerColKey = 0,
    LedgerColPurchases, // 購入
    LedgerColReturns,   // 払戻
    LedgerColProfit,    // 収支
    LedgerColRate,      // 回収率
    LedgerColumnCount,
};

struct LedgerGrouping {
    LedgerKey key;
    QString caption; // of the window's choice
    QString header;  // of the key column
};
inline constexpr int kLedgerGroupingCount = 4;
// In the order of the window's choice: 日別, 月別, 場別, 券種別.
const std::array<LedgerGrouping, kLedgerGroupingCount>& LedgerGroupings();

// What the window shows for one grouping and date range.
struct LedgerPage {
    LedgerKey key = LedgerKey::Day;
    std::vector<LedgerRow> rows;
    LedgerRow total{QStringLiteral("合計")};
    std::vector<LedgerProfitPoint> profitCurve;
};

// The sums of `key` and the profit curve of the submissions dated from `from` to `to` (an invalid
// date leaves that end open); false with `error` when the ledger cannot be read.
bool ReadLedgerPage(Ledger& ledger, LedgerKey key, const QDate& from, const QDate& to,
                    LedgerPage& page, QString& error);

// The grid: a header row, a row per key and the total row. Amounts right-aligned with thousands
// separators, the return rate in percent, a loss in red, the total in bold.
Grid LedgerGrid(const LedgerPage& page);

// The grid's rows as CSV (see CsvDocument), the amounts and rates as plain numbers.
QByteArray LedgerPageCsv(const LedgerPage& page);

// The save dialog of CSV出力 in `folder`, suggesting a name after the grouping.
NoteFileDialog LedgerCsvDialog(const QString& folder, LedgerKey key);
// Writes the page's CSV to `path`, whole or not at all; empty when written, otherwise why not.
QString WriteLedgerCsv(const QString& path, const LedgerPage& page);

} // namespace morv
