#pragma once

#include <QDate>
#include <QString>
#include <vector>

// What the ledger holds as bought on one day: the accepted bets of the submissions of that date.
namespace morv {

class Ledger;

struct BoughtBet {
    int venue = 0; // venue code 1..10
    int race = 0;
    int type = 0; // BetType
    int first = 0;
    int second = 0; // 0 for win and place bets
    qint64 amountYen = 0;
};

// False with `error` when the ledger cannot be read.
bool LedgerBetsBoughtOn(Ledger& ledger, const QDate& day, std::vector<BoughtBet>& bets,
                        QString& error);

} // namespace morv
