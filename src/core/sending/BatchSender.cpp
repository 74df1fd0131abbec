#include "BatchSender.h"

#include "app/Settings.h"
#include "bets/BetList.h"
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

} // namespace

SendingResult SendBatch(const SendingContext& context) {
    const int pause = std::max<int>(context.settings.WaitD, 1) * 200;
    SendingResult last;
    std::vector<BetReport> reports;
    while (true) {
        context.driver.ProcessEvents();
        if (context.list.isEmpty())
            break;
        last = Bet_OutPut_Morv(context, SendMode::ForcedVote);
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
