#include "LedgerReport.h"

#include "Ledger.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace morv {
namespace {

struct KeyColumns {
    QString key;   // what a row shows
    QString order; // what the rows are sorted by
};

KeyColumns columnsOf(LedgerKey key) {
    switch (key) {
    case LedgerKey::Day:
        return {QStringLiteral("s.date"), QStringLiteral("s.date")};
    case LedgerKey::Month:
        return {QStringLiteral("substr(s.date, 1, 7)"), QStringLiteral("substr(s.date, 1, 7)")};
    case LedgerKey::Venue:
        return {QStringLiteral("b.venue"), QStringLiteral("min(b.venue_code)")};
    case LedgerKey::Type:
        return {QStringLiteral("b.type"), QStringLiteral("min(b.type_code)")};
    }
    return {};
}

} // namespace

QString ReturnRateText(qint64 purchases, qint64 returns) {
    if (purchases <= 0)
        return QStringLiteral("0.0");
    // Tenths of a percent in whole numbers: no rounding of a binary fraction.
    const qint64 tenths = (returns * 1000 + purchases / 2) / purchases;
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

bool LedgerSums(Ledger& ledger, LedgerKey key, const QDate& from, const QDate& to,
                std::vector<LedgerRow>& rows, QString& error) {
    const KeyColumns columns = columnsOf(key);
    QStringList where;
    if (from.isValid())
        where << QStringLiteral("s.date >= :from");
    if (to.isValid())
        where << QStringLiteral("s.date <= :to");
    const QString sql =
        QStringLiteral("SELECT %1, sum(CASE WHEN b.accepted THEN b.amount_yen ELSE 0 END),"
                       " sum(coalesce(b.payout_yen, 0))"
                       " FROM bets b JOIN submissions s ON s.id = b.submission_id %2"
                       " GROUP BY %1 ORDER BY %3")
            .arg(columns.key,
                 where.isEmpty() ? QString()
                                 : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")),
                 columns.order);
    QSqlQuery query(ledger.database());
    query.prepare(sql);
    if (from.isValid())
        query.bindValue(QStringLiteral(":from"), from.toString(Qt::ISODate));
    if (to.isValid())
        query.bindValue(QStringLiteral(":to"), to.toString(Qt::ISODate));
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    rows.clear();
    while (query.next())
        rows.push_back(
            {query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toLongLong()});
    return true;
}

QString CsvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QByteArray LedgerCsv(Ledger& ledger, QString& error) {
    QSqlQuery query(ledger.database());
    if (!query.exec(QStringLiteral(
            "SELECT s.date, s.time, s.receipt, s.acceptance, b.number, b.venue, b.race, b.type,"
            " b.combination, b.amount_yen, b.accepted, b.payout_yen"
            " FROM bets b JOIN submissions s ON s.id = b.submission_id"
            " ORDER BY s.date, s.time, s.receipt, b.number"))) {
        error = query.lastError().text();
        return {};
    }
    std::vector<QStringList> records{
        QStringLiteral("date,time,receipt,acceptance,bet,venue,race,type,combination,amount,"
                       "accepted,payout")
            .split(u',')};
    while (query.next()) {
        QStringList fields;
        for (int column = 0; column < 12; ++column)
            fields << query.value(column).toString();
        records.push_back(std::move(fields));
    }
    return CsvDocument(records);
}

QByteArray CsvDocument(const std::vector<QStringList>& records) {
    const QString crLf = QStringLiteral("\r\n");
    QString text;
    for (const QStringList& record : records) {
        QStringList fields;
        fields.reserve(record.size());
        for (const QString& field : record)
            fields << CsvField(field);
        text += fields.join(u',') + crLf;
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace morv
