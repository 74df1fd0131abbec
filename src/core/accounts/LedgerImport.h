#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Reading the terminal's vote logs into the ledger. Each submission is added once, keyed by its
// date, time, receipt number and acceptance code, so reading the same logs again adds nothing;
// its bets are added with it. A bet's payout is filled in once the results file of its race is
// in the odds folder, by whichever import first finds it. The terminal's files are only read.
namespace morv {

class Ledger;
struct MeetingTable;

struct LedgerSources {
    QString patDir;
    QString oddsDir;
    // Today's meeting days: they tell which results file a bet's race has.
    const MeetingTable& meetings;
};

// A submission the import added.
struct LedgerSubmission {
    QString date; // yyyy-MM-dd
    QString time; // hh:mm
    QString receipt;
    QString acceptance;
    int bets = 0;
    qint64 purchasesYen = 0; // the accepted bets' amounts
};

struct LedgerImportResult {
    bool ok = false;
    QString error;                       // why nothing was imported when not ok
    std::vector<LedgerSubmission> added; // in the order of the vote logs' names
    int payoutsFilled = 0;               // bets whose results were found by this import
    QStringList skipped;                 // vote logs without a readable date
};

LedgerImportResult ImportVoteLogs(Ledger& ledger, const LedgerSources& sources);

} // namespace morv
