#pragma once

#include <QString>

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

struct SendingResult {
    SendingOutcome outcome = SendingOutcome::NothingToSend;
    bool failed = false;        // a step failed; `message` is what was shown
    bool stoppedByUser = false; // the stop question was answered Yes
    QString message;            // the last message shown to the user, if any
    int betsTaken = 0;          // the bets the sending took from the list, at most 50
    int betsRemoved = 0;        // those that left the list: typed for the user, or submitted
};

} // namespace morv
