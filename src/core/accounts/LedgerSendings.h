#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The sendings the ledger keeps: when each ran, what it came to and what became of each bet it
// took, as the sender settled it against the terminal's vote logs.
namespace morv {

class Ledger;

struct LedgerSendingBet {
    QString meeting; // the bet list's texts
    QString race;
    QString type;
    QString first;
    QString second;
    qint64 amountYen = 0;
    QString outcome; // "bought", "refused", "unconfirmed", ...
};

struct LedgerSending {
    QString started; // yyyy-MM-dd hh:mm:ss
    QString kind;    // "one", "batch" or "timer"
    QString outcome; // "submitted", "stopped", ...
    bool failed = false;
    bool stopped = false;
    QString message; // the last message the user was shown
    std::vector<LedgerSendingBet> bets;
};

// Adds `sending` with its bets in one transaction; false with `error` when it cannot be written.
bool RecordLedgerSending(Ledger& ledger, const LedgerSending& sending, QString& error);

// Every sending kept, oldest first; false with `error` when the ledger cannot be read.
bool ReadLedgerSendings(Ledger& ledger, std::vector<LedgerSending>& sendings, QString& error);

} // namespace morv
