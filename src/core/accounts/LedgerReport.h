#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// Sums of the ledger and its export. Purchases are the accepted bets' amounts (a refused bet was
// never paid for), returns their payouts so far; all in yen. Days and months are those of the
// submissions: an advance-sale bet counts on the day it was bought.
namespace morv {

class Ledger;

enum class LedgerKey { Day, Month, Venue, Type };

struct LedgerRow {
    QString key; // yyyy-MM-dd, yyyy-MM, the venue name or the bet type name
    qint64 purchases = 0;
    qint64 returns = 0;
    qint64 profit() const { return returns - purchases; }
};

// The return rate as a percentage with one decimal, rounded half up ("85.0"); "0.0" without
// purchases.
QString ReturnRateText(qint64 purchases, qint64 returns);

// One row per key with bets of submissions dated from `from` to `to` (an invalid date leaves that
// end open), in order of date, or of venue or type code; false with `error` when the ledger
// cannot be read.
bool LedgerSums(Ledger& ledger, LedgerKey key, const QDate& from, const QDate& to,
                std::vector<LedgerRow>& rows, QString& error);

// Every bet of the ledger as CSV: a header line, then one line per bet, CR LF line ends, UTF-8
// behind a byte-order mark so that spreadsheets read the Japanese names. Empty with `error` when
// the ledger cannot be read.
QByteArray LedgerCsv(Ledger& ledger, QString& error);

// One CSV field: quoted, its quotes doubled, when it holds a comma, a quote or a line end.
QString CsvField(const QString& text);

// Records as a CSV file for spreadsheets: each field as CsvField writes it, CR LF line ends,
// UTF-8 behind a byte-order mark so that they read the Japanese names.
QByteArray CsvDocument(const std::vector<QStringList>& records);

} // namespace morv
