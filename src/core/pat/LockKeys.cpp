#include "LockKeys.h"

namespace morv {
namespace {

void restoreLockKey(WindowServices& services, LockKey key, std::optional<bool> saved) {
    if (saved && services.lockKeyState(key) != saved)
        services.setLockKeyState(key, *saved);
}

} // namespace

SavedLockKeys readLockKeys(WindowServices& services) {
    SavedLockKeys saved;
    saved.numLock = services.lockKeyState(LockKey::NumLock);
    saved.scrollLock = services.lockKeyState(LockKey::ScrollLock);
    saved.capsLock = services.lockKeyState(LockKey::CapsLock);
    return saved;
}

void restoreLockKeys(WindowServices& services, const SavedLockKeys& saved) {
    restoreLockKey(services, LockKey::NumLock, saved.numLock);
    restoreLockKey(services, LockKey::CapsLock, saved.capsLock);
    restoreLockKey(services, LockKey::ScrollLock, saved.scrollLock);
}

} // namespace morv
