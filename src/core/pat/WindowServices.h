#pragma once

#include "pat/KeySequence.h"

#include <optional>
#include <QDateTime>
#include <QString>

// What driving an outside program needs from the desktop: its windows found by exact title,
// brought to the front and typed into, programs started, time passing with the user's events
// still handled, and the lock keys. One implementation drives the real desktop; a recording one
// stands in for it in tests.
namespace morv {

// Today's date and time, for every rule that depends on them.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

enum class LockKey { NumLock, CapsLock, ScrollLock };

// How much of a key sequence reached the active window.
enum class KeysSent {
    All,
    Nothing, // nothing was typed: no keyboard, or a key no key of the keyboard types
    Part, // typing stopped midway, because the focus moved to another window or the keyboard failed
};

class WindowServices {
  public:
    virtual ~WindowServices() = default;

    // Whether a shown top-level window carries exactly `title`.
    virtual bool windowExists(const QString& title) = 0;
    // Raises and focuses the window titled `title`; false when there is none or it did not take
    // the focus.
    virtual bool bringToFront(const QString& title) = 0;
    // The title of the window that has the keyboard focus; empty when none has.
    virtual QString activeWindowTitle() = 0;
    // Types `keys` into the window that has the focus and returns once they were delivered.
    virtual KeysSent sendKeys(const KeySequence& keys) = 0;
    // Starts the program file `path` with its folder as the working folder.
    virtual bool startProgram(const QString& path) = 0;

    // Handles the events waiting in this program's own windows.
    virtual void processEvents() = 0;
    // Handles waiting events, lets `ms` milliseconds pass, handles waiting events again.
    virtual void wait(int ms) = 0;

    // Whether the lock key is on; none when it cannot be read.
    virtual std::optional<bool> lockKeyState(LockKey key) = 0;
    virtual bool setLockKeyState(LockKey key, bool on) = 0;
};

} // namespace morv
