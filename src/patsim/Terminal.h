#pragma once

#include "ButtonRow.h"
#include "Journal.h"
#include "Key.h"
#include "LoginScreen.h"
#include "MainScreen.h"
#include "PaddockScreen.h"
#include "pat/WindowServices.h"
#include "SaleMeeting.h"
#include "Scenario.h"
#include "TerminalFiles.h"
#include "VotingScreen.h"
#include "WindowId.h"

#include <functional>
#include <map>
#include <optional>
#include <QStringList>
#include <vector>

// The simulated betting terminal without its windows: which windows are open, what each key
// pressed in one of them does, and when it talks to the centre. A thin window layer shows the
// open windows, feeds it the keys they receive and runs the timers it asks for.
//
// Its course: the log-in window; then the question whether to fetch the voting data (a "ﾒｯｾｰｼﾞ"
// with いいえ / はい, then 中止 / 開始; unanswered it goes on as いいえ after a while), "通信"
// while fetching, the venue guide "開催場案内　" (Enter), and the main window with the voting
// window open on top. It writes the meeting-information files and the subscriber-number file at
// log-in, the venue guide's file when that shows, the data files through "パドック" and a vote
// log for every accepted submission. The journal gets a line for each of these steps and for
// every key it refuses.
namespace morv::patsim {

class Terminal {
  public:
    // Reads what the vote logs of today in `folder` already spent.
    Terminal(Scenario scenario, const QString& folder, Journal& journal, const Clock& clock);

    // Shows the log-in window.
    void start();
    // A key pressed while `window` had the focus.
    void press(WindowId window, const Key& key);
    // The window system asks to close `window` (its close button, Alt+F4).
    void closeRequested(WindowId window);

    struct TimerRequest {
        int timer;
        int ms;
    };
    // The timers asked for since the last call; each is to call timerElapsed once.
    std::vector<TimerRequest> takeTimerRequests();
    void timerElapsed(int timer);

    // The open windows, the one in front last.
    const std::vector<WindowId>& windows() const { return windows_; }
    bool isOpen(WindowId window) const;
    bool hasQuit() const { return quit_; }
    // The text a window shows, its last refusal included.
    QStringList view(WindowId window) const;

    qint64 purchasable() const { return purchasable_; }

    // What the window layer does when the scenario's fault strikes: end the process, or stop
    // handling events for a while.
    using FaultHandler = std::function<void(const ScenarioFault&)>;
    void setFaultHandler(FaultHandler handler) { faultHandler_ = std::move(handler); }

  private:
    enum class MessagePurpose {
        LoginRefused,
        VotingDataQuestion,
        VotingDataStart,
        Exit,
        Balance,
        VoteAccepted,
        VoteRefused,
        MissingFiles,
    };
    struct Message {
        MessagePurpose purpose;
        QStringList text;
        ButtonRow buttons;
    };
    enum class Communication { VotingData, Vote, Paddock };
    struct Timer {
        std::optional<Communication> communication; // else the voting-data question's timeout
        int question = 0;                           // which question it times out
    };

    void open(WindowId window);
    void close(WindowId window);
    void raise(WindowId window);
    void quit();
    void refuse(WindowId window, const Key& key, const QString& reason);
    void fileError(const std::exception& e);
    void wrote(const QString& name);
    std::optional<WindowId> modalWindow() const;

    void pressLogin(const Key& key);
    void logIn(const Key& key);
    void pressMessage(const Key& key);
    void answer(MessagePurpose purpose, int button);
    void pressVenueGuide(const Key& key);
    void pressMain(const Key& key);
    void pressVote(const Key& key);
    void pressVoteResult(const Key& key);
    void pressPaddock(const Key& key);

    void showMessage(MessagePurpose purpose, QStringList text, ButtonRow buttons);
    void closeMessage();
    void askToQuit();
    void askForVotingData();
    void showVenueGuide();
    void openVoting();
    void openPaddock();
    void startCommunication(Communication communication);
    void endCommunication(Communication communication);
    void finishVote();
    void closeVoteResult();
    void saveData(bool received);
    void askForMissingFiles();
    void writeMissingFiles();
    void writeMeetingFiles();

    QStringList betFields(const Bet& bet) const;
    bool refusesBet(const Bet& bet) const;
    // Strikes the scenario's fault if it is due at `when` of the first submission.
    void faultAt(ScenarioFault::When when);

    Scenario scenario_;
    std::vector<SaleMeeting> meetings_;
    TerminalFiles files_;
    Journal& journal_;
    const Clock& clock_;
    qint64 purchasable_ = 0;
    int betsToday_ = 0;

    std::vector<WindowId> windows_;
    std::map<WindowId, QString> lastRefusal_;
    bool quit_ = false;

    LoginScreen login_;
    MainScreen main_;
    std::optional<Message> message_;
    std::optional<VotingScreen> voting_;
    std::optional<PaddockScreen> paddock_;
    QStringList voteResult_;

    std::map<int, Timer> timers_;
    std::vector<TimerRequest> timerRequests_;
    int nextTimer_ = 1;
    int question_ = 0;
    FaultHandler faultHandler_;
    bool faultStruck_ = false;
};

} // namespace morv::patsim
