#include "PatDriver.h"

#include "app/FileLookup.h"
#include "pat/PatDriverMessages.h"
#include "pat/PatTerminal.h"

#include <algorithm>
#include <utility>

namespace morv {
namespace {

constexpr int kAnswerLooks = 6;

bool isTerminalTitle(const QString& title) {
    for (const QString* t :
         {&kPatMainTitle, &kPatLoginTitle, &kPatVoteTitle, &kPatCommunicationTitle,
          &kPatMessageTitle, &kPatVoteResultTitle, &kPatVenueGuideTitle, &kPatPaddockTitle}) {
        if (title == *t)
            return true;
    }
    return false;
}

// A wait setting 0..9 in which 0 counts as 1.
int atLeastOne(int16_t setting) {
    return std::max<int>(setting, 1);
}

} // namespace

PatDriver::PatDriver(const Settings& settings, WindowServices& services, const Clock& clock,
                     const PatTestMode& testMode, PatMessageSink showMessage)
    : settings_(settings), services_(services), clock_(clock), testMode_(testMode),
      showMessage_(std::move(showMessage)) {
    UpdateDayFlags(true);
}

void PatDriver::PatWait(int ms) {
    services_.wait(std::max(ms, 0));
}

bool PatDriver::IsPatRunning() {
    PatWait(50);
    return services_.windowExists(kPatMainTitle);
}

PatStartResult PatDriver::StartPat(PatStartMode mode) {
    PatStartResult result;
    UpdateDayFlags(false);
    if (IsPatRunning()) {
        if (votingWindowFresh_ && services_.windowExists(kPatVoteTitle)) {
            services_.processEvents();
            services_.bringToFront(kPatMainTitle);
            services_.bringToFront(kPatVoteTitle);
            return result;
        }
        // A terminal that is communicating cannot be quit, and a second one beside it would
        // show the same titles: keys could land in either.
        if (!result.follow(ClosePat()))
            return result;
        PatWait(atLeastOne(settings_.WaitD) * 200);
    }
    votingWindowFresh_ = false;

    QString program = findFile(settings_.PatDir, kPatProgramFile);
    if (program.isEmpty())
        program = settings_.PatDir + kPatProgramFile;
    if (!services_.startProgram(program)) {
        result.follow(fail(PatOutcome::StartFailed, patStartFailedMessage(program)));
        return result;
    }
    PatWait(settings_.WaitA * 1000);
    if (!result.follow(WaitLogInWindow()))
        return result;
    PatWait(settings_.WaitB * 200);
    if (!result.follow(logIn()))
        return result;
    PatWait(100);
    if (!result.follow(answerVotingDataQuestion(mode)))
        return result;
    if (!result.follow(WaitVenueGuide()))
        return result;
    // The venue guide's Enter opens the voting window as a log-in leaves it.
    votingWindowFresh_ = true;
    result.meetings = ReadMeetingInfo(settings_.PatDir);
    return result;
}

PatResult PatDriver::logIn() {
    // Raised first, so that a window the user works in meanwhile does not keep the focus; the
    // check before each key string still catches one that takes it back.
    services_.bringToFront(kPatLoginTitle);
    PatResult result;
    if (!result.follow(sendChecked(KeySequence::secret(settings_.PatNum), kPatLoginTitle)))
        return result;
    if (!result.follow(
            sendChecked(*KeySequence::fromNotation(QStringLiteral("{TAB}")), kPatLoginTitle)))
        return result;
    if (!result.follow(sendChecked(KeySequence::secret(settings_.PassWord), kPatLoginTitle)))
        return result;
    PatWait(settings_.WaitB * 500);
    result.follow(
        sendChecked(*KeySequence::fromNotation(QStringLiteral("{TAB}{ENTER}")), kPatLoginTitle));
    return result;
}

PatResult PatDriver::answerVotingDataQuestion(PatStartMode mode) {
    if (testMode_.on && testMode_.withoutVotingData)
        return SendKeys(QStringLiteral("{ENTER}"));

    PatResult result;
    if (mode == PatStartMode::VotingData) {
        if (!isInSalesWindowNow())
            return result;
        if (!result.follow(SendKeys(QStringLiteral("{TAB}{ENTER}"))))
            return result;
        services_.processEvents();
        if (!result.follow(SendKeys(QStringLiteral("{TAB}{ENTER}"))))
            return result;
        result.follow(WaitCommEnd());
        return result;
    }

    const int weekday = clock_.now().date().dayOfWeek();
    const bool weekend = weekday == Qt::Saturday || weekday == Qt::Sunday;
    if (weekend && isInSalesWindowNow() && dayFlags_.meetingInfoFresh) {
        if (result.follow(SendKeys(QStringLiteral("{TAB}{ENTER}{TAB}{ENTER}"))))
            result.follow(WaitCommEnd());
        return result;
    }
    return SendKeys(QStringLiteral("{ENTER}"));
}

PatResult PatDriver::ClosePat() {
    if (services_.windowExists(kPatCommunicationTitle))
        return fail(PatOutcome::Communicating, kPatCommunicatingMessage);
    PatResult result;
    if (!IsPatRunning())
        return result;
    // A box still open would take the keys of the quit.
    if (!result.follow(CloseLeftoverBoxes()))
        return result;
    services_.bringToFront(kPatMainTitle);
    if (!result.follow(SendKeysTo(kPatMainTitle, QStringLiteral("%FX"))))
        return result;
    PatWait(100);
    if (!result.follow(ConfirmExit()))
        return result;
    // The terminal has quit; the extra key's refusal is reported, but the lock keys go back all
    // the same.
    if (settings_.WinNtErr == 1) {
        PatWait(1000);
        result.follow(SendKeys(QStringLiteral("{ENTER}")));
        services_.processEvents();
    }
    RestoreLockKeys();
    return result;
}

PatResult PatDriver::WaitForWindow(const QString& title, int pollMs) {
    for (int waited = 0; !services_.windowExists(title); waited += pollMs) {
        if (waited >= limits_.windowMs)
            return fail(PatOutcome::TimeLimit, patWindowTimeLimitMessage(title, limits_.windowMs));
        PatWait(pollMs);
    }
    return {};
}

PatResult PatDriver::WaitLogInWindow() {
    const PatResult found = WaitForWindow(kPatLoginTitle, 200);
    if (found.ok())
        PatWait(20);
    return found;
}

PatResult PatDriver::WaitCommEnd() {
    PatWait(2000);
    for (int waited = 0; services_.windowExists(kPatCommunicationTitle); waited += 500) {
        if (waited >= limits_.communicationMs) {
            return fail(PatOutcome::TimeLimit,
                        patCommunicationTimeLimitMessage(limits_.communicationMs));
        }
        PatWait(500);
    }
    PatWait(100);
    return {};
}

PatResult PatDriver::WaitVenueGuide() {
    PatWait(500);
    PatResult result;
    if (!result.follow(WaitForWindow(kPatVenueGuideTitle, 200)))
        return result;
    PatWait(20);
    result.follow(SendKeysTo(kPatVenueGuideTitle, QStringLiteral("{ENTER}")));
    return result;
}

std::optional<PatResult> PatDriver::answerBox(const QString& title) {
    for (int look = 0; look < kAnswerLooks; ++look) {
        if (services_.windowExists(title)) {
            PatWait(100);
            services_.bringToFront(title);
            return SendKeysTo(title, QStringLiteral("{ENTER}"));
        }
        PatWait(200);
    }
    return std::nullopt;
}

PatResult PatDriver::AnswerMessage() {
    return answerBox(kPatMessageTitle).value_or(PatResult{});
}

PatResult PatDriver::AnswerVoteResult() {
    std::optional<PatResult> answered = answerBox(kPatVoteResultTitle);
    voteResultMissing_ = !answered;
    return answered.value_or(PatResult{});
}

PatResult PatDriver::ConfirmExit() {
    PatResult result;
    if (!result.follow(WaitForWindow(kPatMessageTitle, 500)))
        return result;
    PatWait(200);
    services_.bringToFront(kPatMessageTitle);
    PatWait(100);
    result.follow(SendKeysTo(kPatMessageTitle, QStringLiteral("y")));
    return result;
}

void PatDriver::UpdateDayFlags(bool all) {
    const QDateTime now = clock_.now();
    if (all)
        dayFlags_.season = isSeason(now.date());
    dayFlags_.sundayEarly = isSundayEarly(dayFlags_.season, now.date());
    dayFlags_.meetingInfoFresh = isMeetingInfoFresh(settings_.PatDir, now, dayFlags_.season);
}

bool PatDriver::isInSalesWindowNow() const {
    return isInSalesWindow(clock_.now(), dayFlags_.sundayEarly);
}

void PatDriver::SaveLockKeys() {
    if (settings_.KeyLock == 1)
        savedLockKeys_ = readLockKeys(services_);
}

void PatDriver::RestoreLockKeys() {
    if (settings_.KeyLock == 1)
        restoreLockKeys(services_, savedLockKeys_);
}

PatResult PatDriver::SendKeys(const QString& notation) {
    return SendKeysTo(QString(), notation);
}

PatResult PatDriver::SendKeysTo(const QString& title, const QString& notation) {
    QString error;
    const std::optional<KeySequence> keys = KeySequence::fromNotation(notation, &error);
    if (!keys)
        return fail(PatOutcome::BadKeys, error);
    return sendChecked(*keys, title);
}

PatResult PatDriver::CloseLeftoverBoxes() {
    PatResult result;
    // A box answered with Enter may give way to the next one ("ﾒｯｾｰｼﾞ", then "投票結果"): a few
    // rounds, until none is left.
    for (int round = 0; round < 2 * kAnswerLooks; ++round) {
        const QString* open = nullptr;
        for (const QString* title : {&kPatVoteResultTitle, &kPatMessageTitle})
            if (!open && services_.windowExists(*title))
                open = title;
        if (!open)
            break;
        services_.bringToFront(*open);
        if (!result.follow(SendKeysTo(*open, QStringLiteral("{ENTER}"))))
            return result;
        PatWait(200);
    }
    return result;
}

bool PatDriver::BringToFront(const QString& title) {
    return services_.bringToFront(title);
}

bool PatDriver::WindowExists(const QString& title) {
    return services_.windowExists(title);
}

void PatDriver::ProcessEvents() {
    services_.processEvents();
}

PatResult PatDriver::sendChecked(const KeySequence& keys, const QString& expected) {
    const QString active = services_.activeWindowTitle();
    if (expected.isEmpty() ? !isTerminalTitle(active) : active != expected) {
        QString message;
        if (expected.isEmpty())
            message = patForeignWindowMessage(active);
        else if (expected == kPatLoginTitle)
            message = patNotLogInWindowMessage(active);
        else
            message = patNotExpectedWindowMessage(expected, active);
        return fail(PatOutcome::ForeignWindow, message);
    }
    switch (services_.sendKeys(keys)) {
    case KeysSent::All:
        return {PatOutcome::Done, !keys.actions().empty(), {}};
    case KeysSent::Nothing:
        return fail(PatOutcome::KeysNotTyped, patKeysNotTypedMessage());
    case KeysSent::Part:
        break;
    }
    return fail(PatOutcome::KeysInterrupted, patKeysInterruptedMessage(), true);
}

PatResult PatDriver::fail(PatOutcome outcome, const QString& message, bool keysTyped) {
    if (showMessage_)
        showMessage_(message);
    return {outcome, keysTyped, message};
}

} // namespace morv
