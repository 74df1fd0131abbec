#include "LedgerSendings.h"

#include "Ledger.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace morv {
namespace {

// SQLite takes a null QString as NULL, which the NOT NULL text columns refuse; an empty cell is
// stored as empty text.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

bool insertBet(QSqlQuery& query, qint64 sendingId, const LedgerSendingBet& bet) {
    query.bindValue(0, sendingId);
    query.bindValue(1, text(bet.meeting));
    query.bindValue(2, text(bet.race));
    query.bindValue(3, text(bet.type));
    query.bindValue(4, text(bet.first));
    query.bindValue(5, text(bet.second));
    query.bindValue(6, bet.amountYen);
    query.bindValue(7, text(bet.outcome));
    return query.exec();
}

} // namespace

bool RecordLedgerSending(Ledger& ledger, const LedgerSending& sending, QString& error) {
    QSqlDatabase db = ledger.database();
    if (!db.transaction()) {
        error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    const auto fail = [&](const QSqlQuery& failed) {
        error = failed.lastError().text();
        db.rollback();
        return false;
    };
    query.prepare(QStringLiteral("INSERT INTO sendings (started, kind, outcome, failed, stopped,"
                                 " message) VALUES (?, ?, ?, ?, ?, ?)"));
    query.bindValue(0, text(sending.started));
    query.bindValue(1, text(sending.kind));
    query.bindValue(2, text(sending.outcome));
    query.bindValue(3, int(sending.failed));
    query.bindValue(4, int(sending.stopped));
    query.bindValue(5, text(sending.message));
    if (!query.exec())
        return fail(query);
    const qint64 sendingId = query.lastInsertId().toLongLong();

    QSqlQuery betQuery(db);
    betQuery.prepare(QStringLiteral("INSERT INTO sending_bets (sending_id, meeting, race, type,"
                                    " first, second, amount_yen, outcome)"
                                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const LedgerSendingBet& bet : sending.bets)
        if (!insertBet(betQuery, sendingId, bet))
            return fail(betQuery);
    if (!db.commit()) {
        error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

bool ReadLedgerSendings(Ledger& ledger, std::vector<LedgerSending>& sendings, QString& error) {
    sendings.clear();
    QSqlQuery query(ledger.database());
    if (!query.exec(QStringLiteral("SELECT id, started, kind, outcome, failed, stopped, message"
                                   " FROM sendings ORDER BY id"))) {
        error = query.lastError().text();
        return false;
    }
    std::vector<qint64> ids;
    while (query.next()) {
        ids.push_back(query.value(0).toLongLong());
        sendings.push_back({query.value(1).toString(),
                            query.value(2).toString(),
                            query.value(3).toString(),
                            query.value(4).toBool(),
                            query.value(5).toBool(),
                            query.value(6).toString(),
                            {}});
    }
    QSqlQuery bets(ledger.database());
    bets.prepare(QStringLiteral("SELECT meeting, race, type, first, second, amount_yen, outcome"
                                " FROM sending_bets WHERE sending_id = ? ORDER BY id"));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        bets.bindValue(0, ids[i]);
        if (!bets.exec()) {
            error = bets.lastError().text();
            return false;
        }
        while (bets.next())
            sendings[i].bets.push_back({bets.value(0).toString(), bets.value(1).toString(),
                                        bets.value(2).toString(), bets.value(3).toString(),
                                        bets.value(4).toString(), bets.value(5).toLongLong(),
                                        bets.value(6).toString()});
    }
    return true;
}

} // namespace morv
