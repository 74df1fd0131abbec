#include "LedgerPurchases.h"

#include "Ledger.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace morv {
namespace {

// The numbers of a combination as the vote log writes it: "07", "3-3" or "05-12".
void readCombination(const QString& combination, BoughtBet& bet) {
    const QStringList numbers = combination.split(u'-');
    bet.first = numbers.value(0).trimmed().toInt();
    bet.second = numbers.value(1).trimmed().toInt();
}

} // namespace

bool LedgerBetsBoughtOn(Ledger& ledger, const QDate& day, std::vector<BoughtBet>& bets,
                        QString& error) {
    QSqlQuery query(ledger.database());
    query.prepare(
        QStringLiteral("SELECT b.venue_code, b.race, b.type_code, b.combination, b.amount_yen"
                       " FROM bets b JOIN submissions s ON s.id = b.submission_id"
                       " WHERE s.date = ? AND b.accepted = 1 ORDER BY s.date, s.time, b.number"));
    query.addBindValue(day.toString(Qt::ISODate));
    if (!query.exec()) {
        error = ledger.path() + QStringLiteral(": ") + query.lastError().text();
        return false;
    }
    bets.clear();
    while (query.next()) {
        BoughtBet bet;
        bet.venue = query.value(0).toInt();
        bet.race = query.value(1).toInt();
        bet.type = query.value(2).toInt();
        readCombination(query.value(3).toString(), bet);
        bet.amountYen = query.value(4).toLongLong();
        bets.push_back(bet);
    }
    return true;
}

} // namespace morv
