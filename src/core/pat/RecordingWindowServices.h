#pragma once

#include "pat/WindowServices.h"

#include <map>
#include <QStringList>
#include <vector>

// A stand-in desktop that types nothing: it records every action asked of it and keeps a scripted
// stack of windows, the topmost one active. Time is virtual: a wait returns at once after moving
// the clock on and opening or closing the windows scheduled in between. Keys of a secret
// sequence appear in the record only as asterisks.
namespace morv {

struct RecordedAction {
    enum class Kind { Send, Front, Wait, Start, LockKey };

    Kind kind = Kind::Send;
    // Send: the keys as displayed; Front: the title; Wait: the milliseconds; Start: the path;
    // LockKey: the key and its new state, as "NumLock on".
    QString text;
    QString window;                // Send: the title of the window that was active
    KeysSent sent = KeysSent::All; // Send: how much reached the window

    bool operator==(const RecordedAction&) const = default;
};

// One line of the record, fields separated by tabs: "send\t{TAB}\t投票", "front\t投票",
// "wait\t200", "start\t/pat/PAT98.exe", "lock\tNumLock on".
QString recordLine(const RecordedAction& action);

// A window opening on top of the others (and taking the focus) or closing.
struct WindowChange {
    enum class Kind { Open, Close };

    Kind kind = Kind::Open;
    QString title;

    static WindowChange opens(const QString& title) { return {Kind::Open, title}; }
    static WindowChange closes(const QString& title) { return {Kind::Close, title}; }
};

class RecordingWindowServices final : public WindowServices, public Clock {
  public:
    explicit RecordingWindowServices(QDateTime start);

    // The scripted desktop, changed at once and unrecorded.
    void apply(const WindowChange& change);
    void setLockKeyStateUnrecorded(LockKey key, std::optional<bool> on);
    void setStartSucceeds(bool succeeds) { startSucceeds_ = succeeds; }
    // The next key sequence reaches its window only as far as `sent` says.
    void failNextSend(KeysSent sent) { nextSend_ = sent; }

    // `change` happens once `delayMs` of virtual time have passed from now.
    void schedule(qint64 delayMs, const WindowChange& change);
    // `change` happens `delayMs` after the `occurrence`-th action from now on of `kind` whose
    // text equals `text` (any text when it is empty).
    void after(RecordedAction::Kind kind, const QString& text, const WindowChange& change,
               qint64 delayMs = 0, int occurrence = 1);

    const std::vector<RecordedAction>& record() const { return record_; }
    QStringList recordLines() const;
    // The displayed keys of every send, in order.
    QStringList sentKeys() const;
    qint64 elapsedMs() const { return elapsedMs_; }
    // The windows from bottom to top.
    const QStringList& windows() const { return windows_; }

    bool windowExists(const QString& title) override;
    bool bringToFront(const QString& title) override;
    QString activeWindowTitle() override;
    KeysSent sendKeys(const KeySequence& keys) override;
    bool startProgram(const QString& path) override;
    void processEvents() override {}
    void wait(int ms) override;
    std::optional<bool> lockKeyState(LockKey key) override;
    bool setLockKeyState(LockKey key, bool on) override;

    QDateTime now() const override { return start_.addMSecs(elapsedMs_); }

  private:
    struct Scheduled {
        qint64 dueMs;
        WindowChange change;
    };
    struct Trigger {
        RecordedAction::Kind kind;
        QString text;
        WindowChange change;
        qint64 delayMs;
        int remaining; // matching actions still to come before it fires
    };

    void recordAction(RecordedAction action);
    void runDueChanges(qint64 untilMs);

    QDateTime start_;
    qint64 elapsedMs_ = 0;
    QStringList windows_;
    std::map<LockKey, std::optional<bool>> lockKeys_;
    bool startSucceeds_ = true;
    KeysSent nextSend_ = KeysSent::All;
    std::vector<Scheduled> scheduled_; // in the order they were scheduled
    std::vector<Trigger> triggers_;
    std::vector<RecordedAction> record_;
};

} // namespace morv
