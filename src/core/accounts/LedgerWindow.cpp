#include "LedgerWindow.h"

#include "app/Formats.h"
#include "app/RegularFile.h"

namespace morv {
namespace {

constexpr Rgb kHeaderBack{0xE0, 0xE0, 0xE0};
constexpr Rgb kTotalBack{0xF0, 0xF0, 0xF0};
constexpr Rgb kLossFore{0xD0, 0x00, 0x00};

struct ColumnSetUp {
    const char16_t* header; // none for the key column, whose header is the grouping's
    int widthTwips;
    HAlign align;
};

constexpr std::array<ColumnSetUp, LedgerColumnCount> kColumns{{
    {nullptr, 1500, HAlign::Centre},
    {u"購入", 1400, HAlign::Right},
    {u"払戻", 1400, HAlign::Right},
    {u"収支", 1400, HAlign::Right},
    {u"回収率", 1000, HAlign::Right},
}};

const LedgerGrouping& groupingOf(LedgerKey key) {
    for (const LedgerGrouping& grouping : LedgerGroupings())
        if (grouping.key == key)
            return grouping;
    return LedgerGroupings().front();
}

QStringList headers(LedgerKey key) {
    QStringList texts{groupingOf(key).header};
    for (std::size_t c = 1; c < kColumns.size(); ++c)
        texts << QString::fromUtf16(kColumns[c].header);
    return texts;
}

QString yen(qint64 amount) {
    return formatNumber(double(amount), u"#,##0");
}

void putRow(Grid& grid, int r, const LedgerRow& row) {
    grid.setText(r, LedgerColKey, row.key);
    grid.setText(r, LedgerColPurchases, yen(row.purchases));
    grid.setText(r, LedgerColReturns, yen(row.returns));
    grid.setText(r, LedgerColProfit, yen(row.profit()));
    grid.setText(r, LedgerColRate, ReturnRateText(row.purchases, row.returns) + u'%');
    if (row.profit() < 0)
        grid.style(r, LedgerColProfit).fore = kLossFore;
}

QStringList csvRecord(const LedgerRow& row) {
    return {row.key, QString::number(row.purchases), QString::number(row.returns),
            QString::number(row.profit()), ReturnRateText(row.purchases, row.returns)};
}

} // namespace

const std::array<LedgerGrouping, kLedgerGroupingCount>& LedgerGroupings() {
    static const std::array<LedgerGrouping, kLedgerGroupingCount> groupings{{
        {LedgerKey::Day, QStringLiteral("日別"), QStringLiteral("日付")},
        {LedgerKey::Month, QStringLiteral("月別"), QStringLiteral("月")},
        {LedgerKey::Venue, QStringLiteral("場別"), QStringLiteral("場")},
        {LedgerKey::Type, QStringLiteral("券種別"), QStringLiteral("券種")},
    }};
    return groupings;
}

bool ReadLedgerPage(Ledger& ledger, LedgerKey key, const QDate& from, const QDate& to,
                    LedgerPage& page, QString& error) {
    std::vector<LedgerRow> rows;
    std::vector<LedgerRow> days;
    if (!LedgerSums(ledger, key, from, to, rows, error) ||
        !LedgerSums(ledger, LedgerKey::Day, from, to, days, error))
        return false;
    LedgerPage read;
    read.key = key;
    for (const LedgerRow& row : rows) {
        read.total.purchases += row.purchases;
        read.total.returns += row.returns;
    }
    read.rows = std::move(rows);
    read.profitCurve = CumulativeProfit(days);
    page = std::move(read);
    return true;
}

Grid LedgerGrid(const LedgerPage& page) {
    Grid grid(QStringLiteral("LedgerGrid"), LedgerColumnCount);
    grid.scrollBars = ScrollBars::Vertical;
    const QStringList texts = headers(page.key);
    for (int c = 0; c < LedgerColumnCount; ++c) {
        grid.column(c) = {kColumns[std::size_t(c)].widthTwips, kColumns[std::size_t(c)].align};
        grid.setText(0, c, texts[c]);
        grid.style(0, c).back = kHeaderBack;
    }
    grid.setRowCount(int(page.rows.size()) + 2);
    int r = 1;
    for (const LedgerRow& row : page.rows)
        putRow(grid, r++, row);
    putRow(grid, r, page.total);
    for (int c = 0; c < LedgerColumnCount; ++c) {
        grid.style(r, c).bold = true;
        grid.style(r, c).back = kTotalBack;
    }
    return grid;
}

QByteArray LedgerPageCsv(const LedgerPage& page) {
    std::vector<QStringList> records{headers(page.key)};
    for (const LedgerRow& row : page.rows)
        records.push_back(csvRecord(row));
    records.push_back(csvRecord(page.total));
    return CsvDocument(records);
}

NoteFileDialog LedgerCsvDialog(const QString& folder, LedgerKey key) {
    return {.title = QStringLiteral("CSV出力"),
            .folder = folder,
            .fileName = QStringLiteral("購入台帳_%1.csv").arg(groupingOf(key).caption),
            .filter = QStringLiteral("ｶﾝﾏﾌｧｲﾙ (*.csv)|*.csv|全てのﾌｧｲﾙ (*.*)|*.*")};
}

QString WriteLedgerCsv(const QString& path, const LedgerPage& page) {
    return writeRegularFile(path, LedgerPageCsv(page));
}

} // namespace morv
