#pragma once

#include "pat/MeetingInfo.h"

#include <optional>
#include <QString>

// What an operation of the terminal driver came to. Every outcome but Done has already been shown
// to the user through the driver's message sink; `message` holds the same text.
namespace morv {

enum class PatOutcome {
    Done,
    ForeignWindow,   // the active window was not the terminal's: that key string was not typed
    KeysNotTyped,    // the keyboard could type none of a key string
    KeysInterrupted, // typing of a key string stopped midway (the focus moved, or the keyboard
                     // failed)
    TimeLimit,       // a window did not appear, or the communication did not end, in time
    Communicating,   // the terminal was not quit: it is talking to the centre
    StartFailed,     // the terminal's program could not be started
    BadKeys,         // a malformed key string: nothing of it was typed
};

struct PatResult {
    PatOutcome outcome = PatOutcome::Done;
    bool keysTyped = false; // some key reached the terminal during the operation
    QString message;

    bool ok() const { return outcome == PatOutcome::Done; }

    // Takes in the result of one step of the operation: its keys and, when it failed, its
    // outcome. Gives whether the operation can go on.
    bool follow(const PatResult& step) {
        keysTyped = keysTyped || step.keysTyped;
        if (step.ok())
            return true;
        outcome = step.outcome;
        message = step.message;
        return false;
    }
};

struct PatStartResult : PatResult {
    // The meeting table read after a log-in; none when the terminal was reused or the start
    // failed.
    std::optional<MeetingTable> meetings;
};

} // namespace morv
