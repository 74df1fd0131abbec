#include "BatchSender.h"

#include "app/Settings.h"
#include "bets/BetList.h"
#include "DuplicateGuard.h"
#include "KaimeBet.h"
#include "pat/PatDriver.h"
#include "SendingHost.h"
#include "SendingMessages.h"

#include <algorithm>

namespace morv {
namespace {

// Only a sending whose bets went to the centre and were all bought lets the next one follow:
// bets the terminal did not take, or nobody can tell about, are the user's to look at first.
bool submitted(const SendingResult& result) {
    return !result.failed &&
           (result.outcome == SendingOutcome::Submitted ||
            result.outcome == SendingOutcome::SubmittedNoResult) &&
           result.count(BetOutcome::Refused) == 0 && result.count(BetOutcome::Unconfirmed) == 0;
}

// Rows the guard keeps back are all that is left: no sending would take any of them.
bool onlyAlreadyBought(const BetList& list) {
    const std::vector<BetRow>& rows = list.rows();
    return std::all_of(rows.begin(), rows.end(),
                       [](const BetRow& row) { return row[ColCheck] == kAlreadyBoughtMark; });
}

} // namespace

SendingResult SendBatch(const SendingContext& context) {
    const int pause = std::max<int>(context.settings.WaitD, 1) * 200;
    SendingResult last;
    std::vector<BetReport> reports;
    bool sent = false;
    while (true) {
        context.driver.ProcessEvents();
        if (context.list.isEmpty() || (sent && onlyAlreadyBought(context.list)))
            break;
        last = Bet_OutPut_Morv(context, SendMode::ForcedVote);
        sent = true;
        reports.insert(reports.end(), last.reports.begin(), last.reports.end());
        if (context.testMode.on || context.host.stopRequested() || !submitted(last))
            break;
        context.driver.PatWait(pause);
        if (last.outcome == SendingOutcome::SubmittedNoResult) {
            context.host.tell(kVoteErrorMessage);
            last.message = kVoteErrorMessage;
            break;
        }
    }
    last.reports = std::move(reports);
    return last;
}

} // namespace morv
