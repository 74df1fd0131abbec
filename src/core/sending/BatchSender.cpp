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

// Only a sending whose bets went to the centre lets the next one follow.
bool submitted(const SendingResult& result) {
    return !result.failed && (result.outcome == SendingOutcome::Submitted ||
                              result.outcome == SendingOutcome::SubmittedNoResult);
}

} // namespace

SendingResult SendBatch(const SendingContext& context) {
    const int pause = std::max<int>(context.settings.WaitD, 1) * 200;
    SendingResult last;
    while (true) {
        context.driver.ProcessEvents();
        if (context.list.isEmpty())
            break;
        last = Bet_OutPut_Morv(context, SendMode::ForcedVote);
        if (context.testMode.on || context.host.stopRequested() || !submitted(last))
            break;
        context.driver.PatWait(pause);
        if (last.outcome == SendingOutcome::SubmittedNoResult) {
            context.host.tell(kVoteErrorMessage);
            last.message = kVoteErrorMessage;
            break;
        }
    }
    return last;
}

} // namespace morv
