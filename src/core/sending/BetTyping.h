#pragma once

#include "PurchaseSettlement.h"
#include "SendingResult.h"

#include <QString>

// Typing the bets of one sending into the terminal's voting window, and submitting them.
namespace morv {

struct SendingBets;
struct SendingContext;

struct TypingResult {
    int registered = 0;     // the leading bets the voting window took into its list
    bool keysTyped = false; // some key reached the terminal
    bool submitted = false; // the submission's last key went through
    // Some key of the submission may have reached the terminal: whether it took the bets only
    // its vote logs can tell.
    bool submissionTyped = false;
    VoteLogSnapshot logsBeforeSubmission;
    bool voteResultSeen = false; // the terminal answered the submission with its vote result
    bool stoppedByUser = false;  // the stop question was answered Yes
    bool failed = false;         // a step failed; `message` is what was shown
    QString message;             // the last message shown
};

// Waits for the voting window, answers boxes left over from an earlier submission, types every
// bet and, for a forced vote, the total and its confirmations (answered "no" in test mode).
// Every key string goes to the voting window or to the box it answers, nowhere else. A stop
// request is asked about at the next bet; a No brings the voting window to the front again and
// settles the request. Ends at the first step that fails.
TypingResult TypeBets(const SendingContext& context, const SendingBets& sending, SendMode mode);

} // namespace morv
