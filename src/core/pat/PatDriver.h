#pragma once

#include "app/Settings.h"
#include "pat/LockKeys.h"
#include "pat/PatDayFlags.h"
#include "pat/PatDriverResult.h"
#include "pat/WindowServices.h"

#include <functional>
#include <QString>

// The one place that starts, logs in, watches and quits the outside betting terminal, through its
// window titles and keystrokes alone. Before every key string it checks that a window of the
// terminal is in front, and otherwise types nothing; the subscriber number and the PIN go only
// into the log-in window and never into a message. Every wait for a window ends after a time
// limit with a message.
namespace morv {

// The main window's test-mode flags.
struct PatTestMode {
    bool on = false;                // テストモード: bets are typed but not sent
    bool withoutVotingData = false; // 投票要項取得しない: the log-in fetches no voting data
};

enum class PatStartMode {
    Normal,     // the PAT menu's "起動", start-up, sending
    VotingData, // the PAT menu's "投票要項取得"
};

using PatMessageSink = std::function<void(const QString& text)>;

// How long a window may take to appear, and the terminal's communication to end.
inline constexpr int kPatWindowTimeLimitMs = 60 * 1000;
inline constexpr int kPatCommunicationTimeLimitMs = 2 * 60 * 1000;

struct PatTimeLimits {
    int windowMs = kPatWindowTimeLimitMs;
    int communicationMs = kPatCommunicationTimeLimitMs;
};

class PatDriver {
  public:
    // Computes all the day flags. The references must outlive the driver; the settings and the
    // test mode are read anew by every operation.
    PatDriver(const Settings& settings, WindowServices& services, const Clock& clock,
              const PatTestMode& testMode, PatMessageSink showMessage);

    // Handles waiting events, sleeps `ms` milliseconds, handles waiting events again.
    void PatWait(int ms);
    // Whether the terminal's main window exists (after a short wait).
    bool IsPatRunning();
    // Starts the terminal, or quits and restarts it, and logs in; reuses it without a new log-in
    // when its voting window is open and as this driver left it after a log-in or a completed
    // submission. Never starts a second terminal beside one that is communicating. Ends by
    // reading the meeting table.
    PatStartResult StartPat(PatStartMode mode);
    // Quits the terminal unless it is communicating (then only says so); restores the lock keys.
    PatResult ClosePat();

    PatResult WaitLogInWindow();
    PatResult WaitCommEnd();
    PatResult WaitVenueGuide();
    // Answers a "ﾒｯｾｰｼﾞ" box with Enter if one shows within about 1.2 s.
    PatResult AnswerMessage();
    // The same for the "投票結果" box; sets the vote-result missing flag when none shows.
    PatResult AnswerVoteResult();
    PatResult ConfirmExit();

    // With `all`, recomputes every day flag; otherwise the season flag keeps its value.
    void UpdateDayFlags(bool all);
    // Both do nothing unless the setting KeyLock is 1.
    void SaveLockKeys();
    void RestoreLockKeys();

    // The steps the bet sender and the data fetch build on.
    // Types `notation` into the active window if it is one of the terminal's.
    PatResult SendKeys(const QString& notation);
    // Types `notation` only if the active window is the terminal's window `title`.
    PatResult SendKeysTo(const QString& title, const QString& notation);
    // Answers with Enter every vote result and message box the terminal shows now: boxes left
    // over from an earlier submission must not be taken for the answer to the next one.
    PatResult CloseLeftoverBoxes();
    bool BringToFront(const QString& title);
    bool WindowExists(const QString& title);
    void ProcessEvents();
    // Looks for the window every `pollMs` until it exists, for at most kPatWindowTimeLimitMs.
    PatResult WaitForWindow(const QString& title, int pollMs);

    const PatDayFlags& dayFlags() const { return dayFlags_; }
    QDateTime now() const { return clock_.now(); }
    void setTimeLimits(const PatTimeLimits& limits) { limits_ = limits; }

    // Whether the voting window is known to stand as after a log-in: no entries, its lists at
    // their tops, no amount. Only then is it reused; keys typed into it end that until the
    // sender has seen its submission through.
    bool votingWindowFresh() const { return votingWindowFresh_; }
    void setVotingWindowFresh(bool fresh) { votingWindowFresh_ = fresh; }
    // Whether the sales window of the day's log-in is open now.
    bool isInSalesWindowNow() const;
    bool voteResultMissing() const { return voteResultMissing_; }

  private:
    PatResult logIn();
    PatResult answerVotingDataQuestion(PatStartMode mode);
    // Looks for the box `title` up to six times, 200 ms apart, and answers it with Enter.
    std::optional<PatResult> answerBox(const QString& title);
    // Types `keys` if the active window is `expected`, or any of the terminal's when it is empty.
    PatResult sendChecked(const KeySequence& keys, const QString& expected);
    PatResult fail(PatOutcome outcome, const QString& message, bool keysTyped = false);

    const Settings& settings_;
    WindowServices& services_;
    const Clock& clock_;
    const PatTestMode& testMode_;
    PatMessageSink showMessage_;
    PatDayFlags dayFlags_;
    bool voteResultMissing_ = false;
    bool votingWindowFresh_ = false;
    PatTimeLimits limits_;
    SavedLockKeys savedLockKeys_;
};

} // namespace morv
