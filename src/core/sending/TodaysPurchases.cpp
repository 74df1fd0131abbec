#include "TodaysPurchases.h"

#include "accounts/Ledger.h"
#include "accounts/LedgerImport.h"

#include <QFileInfo>

namespace morv {

PurchaseRecord::PurchaseRecord(QString ledgerPath, const QDate& today)
    : m_ledgerPath(std::move(ledgerPath)), m_today(today) {}

TodaysPurchases PurchaseRecord::read(const QString& patDir, const QString& oddsDir,
                                     const MeetingTable& meetings) const {
    TodaysPurchases today;
    Ledger ledger(m_ledgerPath);
    if (!ledger.open()) {
        today.problem = ledger.error();
        return today;
    }
    // Without the terminal's folder there is no vote log to add: the ledger tells what it has.
    if (QFileInfo(patDir).isDir()) {
        const LedgerImportResult imported = ImportVoteLogs(ledger, {patDir, oddsDir, meetings});
        if (!imported.ok) {
            today.problem = imported.error;
            return today;
        }
    }
    if (!LedgerBetsBoughtOn(ledger, m_today, today.bets, today.problem))
        return today;
    for (const BoughtBet& bet : today.bets)
        today.spentYen += bet.amountYen;
    today.known = true;
    return today;
}

} // namespace morv
