#pragma once

#include "bets/BetRow.h"

#include <QString>
#include <vector>

// What one sending is asked to do and what it came to, for the list, the batch and the user.
namespace morv {

enum class SendMode {
    Vote,       // "投票": the bets are typed and the voting window is left to the user
    ForcedVote, // "強制投票": the bets are typed and submitted (batches and the timer too)
};

enum class SendingOutcome {
    NothingToSend,     // no row passed the check; the list is as the check left it
    NothingTyped,      // it ended before a key of a bet reached the voting window
    TypedNotSubmitted, // bets were typed but not submitted: stopped by the user, a failure midway,
                       // or test mode
    TypedForUser,      // "投票": bets were typed and the voting window is left to the user
    Submitted,         // the terminal answered the submission with its vote result
    SubmittedNoResult, // the submission was typed but no vote result came
};

// What became of one bet a sending took from the list.
enum class BetOutcome {
    Bought,        // the terminal's vote log holds it, accepted
    Refused,       // the vote log holds it not accepted, or lacks it: not bought, marked "×"
    Unconfirmed,   // submitted, but no vote log tells: marked "？" and not sent again unasked
    Kept,          // not submitted: it stays in the list to be sent
    TypedForUser,  // "投票": typed into the voting window for the user to submit
    NotSendable,   // refused by the check ("×") and dropped from the list by the sending
    AlreadyBought, // bought today as the ledger says, not bought again: marked "済", kept
};

struct BetReport {
    BetRow row; // as the list held it when the sending took it
    BetOutcome outcome = BetOutcome::Kept;
};

struct SendingResult {
    SendingOutcome outcome = SendingOutcome::NothingToSend;
    bool failed = false;            // a step failed; `message` is what was shown
    bool stoppedByUser = false;     // the stop question was answered Yes
    QString message;                // the last message shown to the user, if any
    int betsTaken = 0;              // the bets the sending took from the list, at most 50
    int betsRemoved = 0;            // those that left the list: typed for the user, or bought
    std::vector<BetReport> reports; // every bet taken, and every bet a vote log settled since
                                    // an earlier sending left it unconfirmed

    int count(BetOutcome outcome) const {
        int n = 0;
        for (const BetReport& report : reports)
            n += report.outcome == outcome;
        return n;
    }
};

} // namespace morv
