#pragma once

#include "pat/KeySequence.h"
#include "pat/WindowServices.h"

#include <vector>
#include <X11/Xlib.h>

namespace morv::x11 {

// Types `actions` through XTest into the window that has the input focus. Nothing is typed when
// a key cannot be made on this keyboard; typing stops as soon as the focus leaves that window.
KeysSent typeKeys(Display* display, const std::vector<KeyAction>& actions);

} // namespace morv::x11
