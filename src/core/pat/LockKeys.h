#pragma once

#include "pat/WindowServices.h"

#include <optional>

// The lock keys as they were before the terminal ran, to be put back after it quit.
namespace morv {

struct SavedLockKeys {
    std::optional<bool> numLock; // none: could not be read, left alone on restoring
    std::optional<bool> scrollLock;
    std::optional<bool> capsLock;
};

SavedLockKeys readLockKeys(WindowServices& services);

// Sets Num Lock, Caps Lock and Scroll Lock, in that order, back to their saved states; a key
// already in its saved state, or whose state was not saved, is left alone.
void restoreLockKeys(WindowServices& services, const SavedLockKeys& saved);

} // namespace morv
