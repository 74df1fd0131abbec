#pragma once

#include "accounts/LedgerPurchases.h"

#include <QDate>
#include <QString>
#include <vector>

// What was bought today, as the duplicate guard and the day's cap see it: the ledger, brought up
// to date from the terminal's vote logs first.
namespace morv {

struct MeetingTable;

struct TodaysPurchases {
    bool known = false; // false: the ledger could not be opened, updated or read
    QString problem;    // why not
    std::vector<BoughtBet> bets;
    qint64 spentYen = 0; // the sum of their amounts
};

class PurchaseRecord {
  public:
    // The ledger at `ledgerPath`; `today` is the date whose submissions count.
    PurchaseRecord(QString ledgerPath, const QDate& today);

    // Reads the vote logs of `patDir` into the ledger (results from `oddsDir`, meeting days from
    // `meetings`), then gives the accepted bets of today's submissions.
    TodaysPurchases read(const QString& patDir, const QString& oddsDir,
                         const MeetingTable& meetings) const;

    QDate today() const { return m_today; }

  private:
    QString m_ledgerPath;
    QDate m_today;
};

} // namespace morv
