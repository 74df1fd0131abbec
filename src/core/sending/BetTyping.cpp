#include "BetTyping.h"

#include "app/Settings.h"
#include "BetKeyScript.h"
#include "pat/PatDriver.h"
#include "pat/PatTerminal.h"
#include "SendingBets.h"
#include "SendingHost.h"
#include "SendingMessages.h"

#include <algorithm>

namespace morv {
namespace {

class Typist {
  public:
    Typist(const SendingContext& context, TypingResult& result)
        : context_(context), driver_(context.driver), result_(result) {}

    // Runs the steps in order; false when one failed.
    bool run(const std::vector<KeyStep>& steps) {
        for (const KeyStep& step : steps) {
            if (step.kind == KeyStep::Kind::Wait) {
                driver_.PatWait(step.ms);
                continue;
            }
            // A click on the stop panel takes the focus to the program's own window; the
            // question waits for the next bet, so the voting window gets it back.
            if (context_.host.stopRequested())
                driver_.BringToFront(kPatVoteTitle);
            const PatResult sent = driver_.SendKeysTo(kPatVoteTitle, step.keys);
            if (sent.keysTyped)
                driver_.setVotingWindowFresh(false);
            if (!follow(sent))
                return false;
            if (step.registersBet)
                ++result_.registered;
        }
        return true;
    }

    // Takes in a step of the driver; false when it failed (the driver showed why).
    bool follow(const PatResult& step) {
        result_.keysTyped = result_.keysTyped || step.keysTyped;
        if (step.ok())
            return true;
        result_.failed = true;
        result_.message = step.message;
        return false;
    }

    // Keys must go to the voting window and nowhere else of the terminal.
    bool bringVoteWindowToFront() {
        if (driver_.BringToFront(kPatVoteTitle))
            return true;
        context_.host.tell(kVoteWindowNotInFrontMessage);
        result_.failed = true;
        result_.message = kVoteWindowNotInFrontMessage;
        return false;
    }

    // Before each bet: a stop request is asked about; Yes ends the typing.
    bool goOnAfterStopRequest() {
        driver_.ProcessEvents();
        if (!context_.host.stopRequested())
            return true;
        if (context_.host.ask(kStopSendingQuestion)) {
            result_.stoppedByUser = true;
            return false;
        }
        context_.host.clearStopRequest();
        // The question left the program's own window in front.
        return bringVoteWindowToFront();
    }

    bool submit(const SendingBet& last, const KeyPacing& pacing) {
        result_.logsBeforeSubmission = SnapshotVoteLogs(context_.voteLogFolder);
        const std::vector<KeyStep> steps = SubmitSteps(pacing);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const KeyStep& step = steps[i];
            if (step.kind == KeyStep::Kind::Wait) {
                driver_.PatWait(step.ms);
                continue;
            }
            const PatResult sent = driver_.SendKeysTo(kPatVoteTitle, step.keys);
            // Only the last key string answers the final question: once any of its keys may
            // have gone out, only the vote logs can tell whether the bets were sent.
            if (i + 1 == steps.size())
                result_.submissionTyped = sent.keysTyped;
            if (!follow(sent))
                return false;
        }
        result_.submitted = true;
        if (!follow(driver_.WaitCommEnd()) || !follow(driver_.AnswerMessage()))
            return false;
        const PatResult answered = driver_.AnswerVoteResult();
        result_.voteResultSeen = !driver_.voteResultMissing();
        if (!follow(answered))
            return false;
        driver_.PatWait(pacing.c * 200);
        // Without its vote result the terminal's state is unknown: it gets no more keys.
        if (!result_.voteResultSeen || !driver_.WindowExists(kPatVoteTitle))
            return true;
        // The meeting list back to its top, where the next sending starts counting.
        if (!bringVoteWindowToFront() ||
            !follow(driver_.SendKeysTo(kPatVoteTitle,
                                       QStringLiteral("{UP %1}").arg(last.meetingRow()))))
            return false;
        driver_.setVotingWindowFresh(true);
        return true;
    }

    void testConfirm(const KeyPacing& pacing) {
        if (!run(TestConfirmSteps(pacing)))
            return;
        context_.host.tell(kTestModeCheckMessage);
        result_.message = kTestModeCheckMessage;
    }

  private:
    const SendingContext& context_;
    PatDriver& driver_;
    TypingResult& result_;
};

} // namespace

TypingResult TypeBets(const SendingContext& context, const SendingBets& sending, SendMode mode) {
    const Settings& settings = context.settings;
    const KeyPacing pacing{std::max<int>(settings.WaitC, 1), settings.WaitF};
    PatDriver& driver = context.driver;
    TypingResult result;
    Typist typist(context, result);

    if (!typist.follow(driver.WaitForWindow(kPatVoteTitle, 100)))
        return result;
    if (!typist.follow(driver.CloseLeftoverBoxes()))
        return result;
    driver.PatWait(100);
    if (!typist.bringVoteWindowToFront())
        return result;
    driver.PatWait(pacing.c * 100);

    TypingPosition position;
    for (const SendingBet& bet : sending.bets) {
        if (!typist.goOnAfterStopRequest() || !typist.run(BetSteps(bet, position, pacing)))
            return result;
        position = PositionAfter(bet);
    }
    if (mode == SendMode::Vote || sending.bets.empty())
        return result;

    const SendingBet& last = sending.bets.back();
    if (!typist.run(TotalSteps(last.raceRow(), sending.totalYen, pacing)))
        return result;
    if (context.testMode.on)
        typist.testConfirm(pacing);
    else
        typist.submit(last, pacing);
    return result;
}

} // namespace morv
