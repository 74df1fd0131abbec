#pragma once

#include "Key.h"

#include <optional>

class QKeyEvent;

namespace morv::patsim {

// The terminal's key for a key event of a window; none for a modifier key pressed on its own,
// which only prepares the next key.
std::optional<Key> keyFromEvent(const QKeyEvent& event);

} // namespace morv::patsim
