#include "KaimeBet.h"

#include "app/Settings.h"
#include "BetCheck.h"
#include "bets/BetList.h"
#include "BetTyping.h"
#include "DuplicateGuard.h"
#include "ListCheck.h"
#include "pat/PatDriver.h"
#include "PurchaseSettlement.h"
#include "SendingBets.h"
#include "SendingCheck.h"
#include "SendingHost.h"
#include "SendingMessages.h"
#include "SpendingCaps.h"
#include "TodaysPurchases.h"
#include "UnconfirmedBets.h"

#include <algorithm>
#include <map>
#include <optional>

namespace morv {
namespace {

// How long the terminal may take to write its vote log once the submission has been answered,
// or once waiting for that answer has ended.
constexpr int kVoteLogWaitMs = 5000;
constexpr int kVoteLogPollMs = 200;

// Tells the user, keeping the text as the result's message.
void tell(const SendingContext& context, SendingResult& result, const QString& text) {
    context.host.tell(text);
    result.message = text;
}

// Bets that may have been bought already are sent again only when the user says so: the first
// sending that meets them asks, and the answer holds for the rest of the command.
void decideOnUnconfirmed(const SendingContext& context, SendingResult& result) {
    const std::vector<UnconfirmedBet> named = UnconfirmedRowBets(context.list);
    if (named.empty())
        return;
    if (context.resend == ResendUnconfirmed::Ask) {
        context.resend = context.host.askDefaultNo(resendUnconfirmedQuestion(int(named.size())))
                             ? ResendUnconfirmed::Yes
                             : ResendUnconfirmed::No;
    }
    if (context.resend != ResendUnconfirmed::Yes)
        return;
    QString problem;
    if (!context.unconfirmed.release(named, &problem))
        tell(context, result, unconfirmedStoreProblemMessage(problem));
    for (qsizetype i = 0; i < context.list.size(); ++i)
        if (context.list.row(i)[ColCheck] == kUnconfirmedMark)
            context.list.setCell(i, ColCheck, kSendableMark);
}

// A decision of the guard: asked with No as the default the first time it is needed.
bool decide(const SendingContext& context, BuyAgain& choice, const QString& question) {
    if (choice == BuyAgain::Ask)
        choice = context.host.askDefaultNo(question) ? BuyAgain::Yes : BuyAgain::No;
    return choice == BuyAgain::Yes;
}

// Bets the ledger holds as bought today are marked "済" and stay unsent unless the user buys
// them again. A ledger that cannot tell stops the sending unless the user goes on unguarded.
// False when the sending must not go on.
bool guardDuplicates(const SendingContext& context, const TodaysPurchases& today,
                     SendingResult& result) {
    GuardChoices& choices = context.guard;
    if (!today.known) {
        const bool asked = choices.sendUnguarded == BuyAgain::Ask;
        if (decide(context, choices.sendUnguarded, sendUnguardedQuestion(today.problem)))
            return true;
        if (!asked)
            tell(context, result, unguardedRefusalMessage(today.problem));
        else
            result.message = unguardedRefusalMessage(today.problem);
        return false;
    }
    const std::vector<qsizetype> rows =
        MarkAlreadyBought(context.list, context.meetings, today.bets);
    if (!rows.empty() && decide(context, choices.buyAgain, buyAgainQuestion(context.list, rows)))
        ReleaseAlreadyBought(context.list);
    return true;
}

// The checked list's bets for this sending; none when the guard or a cap stopped it (told). The
// day's cap counts what the ledger holds as bought today, nothing when the user chose to send
// without it.
std::optional<SendingBets> checkAndCollect(const SendingContext& context, SendingResult& result) {
    ListCheckResult checked =
        CheckBetList(context.list, context.meetings, context.unconfirmed, context.voteLogFolder);
    if (!checked.problem.isEmpty())
        tell(context, result, checked.problem);
    for (BetReport& report : checked.settled)
        result.reports.push_back(std::move(report));
    decideOnUnconfirmed(context, result);
    const TodaysPurchases today =
        context.purchases.read(context.voteLogFolder, context.settings.OddsDir, context.meetings);
    if (!guardDuplicates(context, today, result))
        return std::nullopt;
    SendingBets sending = CollectSendingBets(context.list, context.meetings);
    if (sending.bets.empty())
        return sending;
    const QString refusal = CapRefusal(context.settings, sending.totalYen, today.spentYen);
    if (!refusal.isEmpty()) {
        tell(context, result, refusal);
        return std::nullopt;
    }
    return sending;
}

// A refused quit leaves the terminal running, and the sending goes on as if it had quit.
bool quitOrCarryOn(const PatResult& closed) {
    return closed.ok() || closed.outcome == PatOutcome::Communicating;
}

PurchaseKey purchaseKeyOf(const SendingBet& bet) {
    return {bet.venue, bet.race, bet.type, bet.first, bet.second, bet.units};
}

// Settles the submission from the vote logs, giving the terminal a little time to write its log.
std::vector<PurchaseState> settleSubmission(const SendingContext& context,
                                            const SendingBets& sending,
                                            const VoteLogSnapshot& before) {
    std::vector<PurchaseKey> keys;
    for (const SendingBet& bet : sending.bets)
        keys.push_back(purchaseKeyOf(bet));
    for (int waited = 0;; waited += kVoteLogPollMs) {
        std::vector<PurchaseState> states = SettlePurchases(context.voteLogFolder, before, keys);
        if (states.empty() || states.front() != PurchaseState::Unsettled ||
            waited >= kVoteLogWaitMs)
            return states;
        context.driver.PatWait(kVoteLogPollMs);
    }
}

BetOutcome outcomeOf(PurchaseState state) {
    switch (state) {
    case PurchaseState::Bought:
        return BetOutcome::Bought;
    case PurchaseState::Refused:
    case PurchaseState::Missing:
        return BetOutcome::Refused;
    case PurchaseState::Unsettled:
        break;
    }
    return BetOutcome::Unconfirmed;
}

// What became of each bet taken, in the order of the sending; `settled` gets what the vote logs
// said of each when they were read.
std::vector<BetOutcome> betOutcomes(const SendingContext& context, const SendingBets& sending,
                                    const TypingResult& typed, SendMode mode,
                                    std::vector<PurchaseState>& settled) {
    std::vector<BetOutcome> outcomes(sending.bets.size(), BetOutcome::Kept);
    if (mode == SendMode::Vote) {
        std::fill_n(outcomes.begin(),
                    std::min<std::size_t>(std::size_t(typed.registered), outcomes.size()),
                    BetOutcome::TypedForUser);
        return outcomes;
    }
    if (!typed.submissionTyped || context.testMode.on)
        return outcomes;
    if (context.assumeAcceptedWhenAnswered && typed.voteResultSeen) {
        std::fill(outcomes.begin(), outcomes.end(), BetOutcome::Bought);
        return outcomes;
    }
    settled = settleSubmission(context, sending, typed.logsBeforeSubmission);
    std::transform(settled.begin(), settled.end(), outcomes.begin(), outcomeOf);
    return outcomes;
}

bool leaves(BetOutcome outcome) {
    return outcome == BetOutcome::Bought || outcome == BetOutcome::TypedForUser;
}

// Bets that left go; so do the rows the check refused, once anything left. The others stay
// with their cells but the same-frame marks, which the next check writes again; bets the
// terminal did not take are marked "×", bets nobody can tell about "？". Gives the rows dropped.
std::vector<BetRow> rebuildList(BetList& list, const SendingBets& sending,
                                const std::vector<BetOutcome>& outcomes) {
    std::map<qsizetype, BetOutcome> outcomeOfRow;
    for (std::size_t i = 0; i < sending.bets.size(); ++i)
        outcomeOfRow[sending.bets[i].row] = outcomes[i];
    const bool anyLeft = std::any_of(outcomes.begin(), outcomes.end(), leaves);
    const QString refused = QString::fromUtf16(kRefusedMark);

    std::vector<BetRow> rows, dropped;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto found = outcomeOfRow.find(i);
        const std::optional<BetOutcome> outcome =
            found == outcomeOfRow.end() ? std::nullopt : std::optional(found->second);
        if (outcome && leaves(*outcome))
            continue;
        BetRow row = list.row(i);
        if (anyLeft && row[ColCheck] == refused) {
            dropped.push_back(std::move(row));
            continue;
        }
        if (outcome == BetOutcome::Refused)
            row[ColCheck] = refused;
        else if (outcome == BetOutcome::Unconfirmed)
            row[ColCheck] = kUnconfirmedMark;
        if (anyLeft)
            row[ColSameFrame].clear();
        rows.push_back(std::move(row));
    }
    list.ReplaceBetList(std::move(rows));
    return dropped;
}

void keepUnconfirmed(const SendingContext& context, const SendingBets& sending,
                     const std::vector<BetOutcome>& outcomes, const TypingResult& typed,
                     SendingResult& result) {
    UnconfirmedSubmission submission;
    submission.typedAt = context.driver.now();
    submission.logsBefore = typed.logsBeforeSubmission;
    for (std::size_t i = 0; i < sending.bets.size(); ++i) {
        if (outcomes[i] != BetOutcome::Unconfirmed)
            continue;
        const SendingBet& bet = sending.bets[i];
        UnconfirmedBet kept;
        kept.meeting = context.list.row(bet.row)[ColMeeting];
        kept.race = bet.race;
        kept.type = bet.type;
        kept.first = bet.first;
        kept.second = bet.second;
        kept.key = purchaseKeyOf(bet);
        submission.bets.push_back(kept);
    }
    if (submission.bets.empty())
        return;
    QString problem;
    if (!context.unconfirmed.add(std::move(submission), &problem))
        tell(context, result, unconfirmedStoreProblemMessage(problem));
}

SendingOutcome sendingOutcomeOf(const TypingResult& typed, SendMode mode) {
    if (mode == SendMode::Vote && typed.registered > 0)
        return SendingOutcome::TypedForUser;
    if (typed.submitted || typed.submissionTyped)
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
    // The guard or a cap stopped the sending; its message has been told.
    const auto refusedBeforeTyping = [&] {
        result.outcome = SendingOutcome::NothingTyped;
        result.failed = true;
        return result;
    };
    const auto nothingToSend = [&] {
        tell(context, result, kNothingToSendMessage);
        result.outcome = SendingOutcome::NothingToSend;
        return result;
    };

    if (settings.PatSaiKido == 0 && driver.IsPatRunning()) {
        const PatResult closed = driver.ClosePat();
        if (!quitOrCarryOn(closed))
            return failedBeforeTyping(closed);
        driver.PatWait(restartWait + 200);
    }
    std::optional<SendingBets> collected = checkAndCollect(context, result);
    if (!collected)
        return refusedBeforeTyping();
    if (collected->bets.empty())
        return nothingToSend();
    SendingBets sending = std::move(*collected);

    if (settings.PatSaiKido == 0 || !driver.IsPatRunning() || !driver.votingWindowFresh()) {
        PatStartResult started = driver.StartPat(PatStartMode::Normal);
        result.betsTaken = int(sending.bets.size());
        if (!started.ok())
            return failedBeforeTyping(started);
        if (started.meetings) {
            // The voting window counts races from the first one not closed as the log-in has
            // just read them: the bets are checked again against that table.
            context.meetings = std::move(*started.meetings);
            collected = checkAndCollect(context, result);
            if (!collected)
                return refusedBeforeTyping();
            if (collected->bets.empty())
                return nothingToSend();
            sending = std::move(*collected);
        }
    }

    const TypingResult typed = TypeBets(context, sending, mode);
    result.outcome = sendingOutcomeOf(typed, mode);
    result.failed = typed.failed;
    result.stoppedByUser = typed.stoppedByUser;
    if (!typed.message.isEmpty())
        result.message = typed.message;
    result.betsTaken = int(sending.bets.size());

    std::vector<PurchaseState> settled;
    const std::vector<BetOutcome> outcomes = betOutcomes(context, sending, typed, mode, settled);
    // The bets not bought, named as the list holds them before it is rebuilt.
    QStringList refusedBets, missingBets;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i] != BetOutcome::Refused)
            continue;
        const bool missing = i < settled.size() && settled[i] == PurchaseState::Missing;
        (missing ? missingBets : refusedBets)
            .append(BetRowText(context.list.row(sending.bets[i].row)));
    }
    for (std::size_t i = 0; i < sending.bets.size(); ++i)
        result.reports.push_back({context.list.row(sending.bets[i].row), outcomes[i]});
    result.betsRemoved = int(std::count_if(outcomes.begin(), outcomes.end(), leaves));
    keepUnconfirmed(context, sending, outcomes, typed, result);
    const bool changed = std::any_of(outcomes.begin(), outcomes.end(),
                                     [](BetOutcome o) { return o != BetOutcome::Kept; });
    if (changed)
        for (BetRow& row : rebuildList(context.list, sending, outcomes))
            result.reports.push_back({std::move(row), BetOutcome::NotSendable});

    const int unconfirmed =
        int(std::count(outcomes.begin(), outcomes.end(), BetOutcome::Unconfirmed));
    if (unconfirmed > 0)
        tell(context, result, unconfirmedBetsMessage(unconfirmed));
    if (!refusedBets.isEmpty() || !missingBets.isEmpty())
        tell(context, result, notBoughtBetsMessage(refusedBets, missingBets));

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
