#include "KaimeBet.h"

#include "app/Settings.h"
#include "BetCheck.h"
#include "bets/BetList.h"
#include "BetTyping.h"
#include "pat/PatDriver.h"
#include "SendingBets.h"
#include "SendingCheck.h"
#include "SendingHost.h"
#include "SendingMessages.h"

#include <algorithm>

namespace morv {
namespace {

SendingBets checkAndCollect(const SendingContext& context) {
    Bet_Check(context.list, context.meetings);
    return CollectSendingBets(context.list, context.meetings);
}

SendingResult nothingToSend(const SendingContext& context) {
    context.host.tell(kNothingToSendMessage);
    return {SendingOutcome::NothingToSend, false, false, kNothingToSendMessage, 0, 0};
}

// A refused quit leaves the terminal running, and the sending goes on as if it had quit.
bool quitOrCarryOn(const PatResult& closed) {
    return closed.ok() || closed.outcome == PatOutcome::Communicating;
}

// The list becomes the sendable rows that did not leave, with their cells but the same-frame
// marks, which the next check writes again.
void keepRowsNotLeaving(BetList& list, const SendingBets& sending, int leaving) {
    std::vector<qsizetype> kept;
    for (std::size_t i = std::size_t(leaving); i < sending.bets.size(); ++i)
        kept.push_back(sending.bets[i].row);
    kept.insert(kept.end(), sending.restRows.begin(), sending.restRows.end());
    std::vector<BetRow> rows;
    for (qsizetype index : kept) {
        BetRow row;
        std::copy_n(list.row(index).cells.begin(), ColSameFrame, row.cells.begin());
        rows.push_back(std::move(row));
    }
    list.ReplaceBetList(std::move(rows));
}

SendingOutcome outcomeOf(const TypingResult& typed, SendMode mode) {
    if (mode == SendMode::Vote && typed.registered > 0)
        return SendingOutcome::TypedForUser;
    if (typed.submitted)
        return typed.voteResultSeen ? SendingOutcome::Submitted : SendingOutcome::SubmittedNoResult;
    return typed.keysTyped ? SendingOutcome::TypedNotSubmitted : SendingOutcome::NothingTyped;
}

} // namespace

SendingResult Bet_OutPut_Morv(const SendingContext& context, SendMode mode) {
    const Settings& settings = context.settings;
    PatDriver& driver = context.driver;
    const int restartWait = std::max<int>(settings.WaitD, 1) * 200;
    SendingResult result;
    const auto failedBeforeTyping = [&](const PatResult& step) {
        result.outcome = SendingOutcome::NothingTyped;
        result.failed = true;
        result.message = step.message;
        return result;
    };

    if (settings.PatSaiKido == 0 && driver.IsPatRunning()) {
        const PatResult closed = driver.ClosePat();
        if (!quitOrCarryOn(closed))
            return failedBeforeTyping(closed);
        driver.PatWait(restartWait + 200);
    }
    SendingBets sending = checkAndCollect(context);
    if (sending.bets.empty())
        return nothingToSend(context);

    if (settings.PatSaiKido == 0 || !driver.IsPatRunning()) {
        PatStartResult started = driver.StartPat(PatStartMode::Normal);
        result.betsTaken = int(sending.bets.size());
        if (!started.ok())
            return failedBeforeTyping(started);
        if (started.meetings) {
            // The voting window counts races from the first one not closed as the log-in has
            // just read them: the bets are checked again against that table.
            context.meetings = std::move(*started.meetings);
            sending = checkAndCollect(context);
            if (sending.bets.empty())
                return nothingToSend(context);
        }
    }

    const TypingResult typed = TypeBets(context, sending, mode);
    result.outcome = outcomeOf(typed, mode);
    result.failed = typed.failed;
    result.stoppedByUser = typed.stoppedByUser;
    result.message = typed.message;
    result.betsTaken = int(sending.bets.size());
    if (mode == SendMode::Vote)
        result.betsRemoved = typed.registered;
    else if (result.outcome == SendingOutcome::Submitted)
        result.betsRemoved = result.betsTaken;
    if (result.betsRemoved > 0)
        keepRowsNotLeaving(context.list, sending, result.betsRemoved);

    if (!result.failed && settings.PatEndSend == 1 && !context.testMode.on &&
        mode == SendMode::ForcedVote) {
        const PatResult closed = driver.ClosePat();
        if (!quitOrCarryOn(closed)) {
            result.failed = true;
            result.message = closed.message;
        }
    }
    return result;
}

} // namespace morv
