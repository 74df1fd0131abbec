#pragma once

#include "RecordingWindowServices.h"

// A stand-in terminal on the recording desktop, for tests and for showing key scripts: its
// windows open and close as the key scripts of the log-in, the sending and the quit expect.
// Started, it shows the log-in window; the log-in opens the main window and the voting-data
// question ("ﾒｯｾｰｼﾞ"), whose answer brings the venue guide (after "通信" when it fetches); Enter
// there opens the voting window. "{RIGHT}{ENTER}" in the voting window submits: "通信" shows for
// a while, then the vote result, or a "ﾒｯｾｰｼﾞ" when the terminal refuses. "%FX" asks to quit
// and "y" quits. Nothing else a key does is modelled. Everything else (foreign windows, keys
// that fail) is scripted on the desktop.
namespace morv {

class ScriptedPatTerminal final : public WindowServices, public Clock {
  public:
    explicit ScriptedPatTerminal(QDateTime start);

    RecordingWindowServices& desktop() { return desktop_; }
    const RecordingWindowServices& desktop() const { return desktop_; }

    // The terminal already runs, logged in, with its voting window in front.
    void openLoggedIn();
    // Whether submissions are accepted (the default) or refused.
    void setSubmissionsAccepted(bool accepted) { accepted_ = accepted; }
    int submissions() const { return submissions_; }

    bool windowExists(const QString& title) override { return desktop_.windowExists(title); }
    bool bringToFront(const QString& title) override { return desktop_.bringToFront(title); }
    QString activeWindowTitle() override { return desktop_.activeWindowTitle(); }
    KeysSent sendKeys(const KeySequence& keys) override;
    bool startProgram(const QString& path) override;
    void processEvents() override { desktop_.processEvents(); }
    void wait(int ms) override { desktop_.wait(ms); }
    std::optional<bool> lockKeyState(LockKey key) override { return desktop_.lockKeyState(key); }
    bool setLockKeyState(LockKey key, bool on) override {
        return desktop_.setLockKeyState(key, on);
    }

    QDateTime now() const override { return desktop_.now(); }

  private:
    enum class Message { None, VotingDataQuestion, Exit, Refusal };

    void react(const QString& window, const QString& keys);
    void openMessage(Message message);
    void closeMessage();
    void communicate(qint64 ms, const QString& thenOpens);
    void submit();
    void quit();

    RecordingWindowServices desktop_;
    Message message_ = Message::None;
    bool accepted_ = true;
    int submissions_ = 0;
};

} // namespace morv
