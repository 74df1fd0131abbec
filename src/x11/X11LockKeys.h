#pragma once

#include "pat/WindowServices.h"

#include <optional>
#include <X11/Xlib.h>

namespace morv::x11 {

// Through XKB: the named indicators tell the states; Caps Lock and Num Lock are set by locking
// their modifiers, Scroll Lock, which has none, by its indicator.
std::optional<bool> lockKeyState(Display* display, LockKey key);
bool setLockKeyState(Display* display, LockKey key, bool on);

} // namespace morv::x11
