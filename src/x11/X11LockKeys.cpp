#include "X11LockKeys.h"

#include <X11/keysym.h>
#include <X11/XKBlib.h>

namespace morv::x11 {
namespace {

Atom indicatorAtom(Display* display, LockKey key) {
    const char* name = key == LockKey::NumLock    ? "Num Lock"
                       : key == LockKey::CapsLock ? "Caps Lock"
                                                  : "Scroll Lock";
    return XInternAtom(display, name, False);
}

} // namespace

std::optional<bool> lockKeyState(Display* display, LockKey key) {
    Bool on = False;
    if (!XkbGetNamedIndicator(display, indicatorAtom(display, key), nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
}

bool setLockKeyState(Display* display, LockKey key, bool on) {
    bool ok = false;
    if (key == LockKey::ScrollLock) {
        ok = XkbSetNamedIndicator(display, indicatorAtom(display, key), True, on ? True : False,
                                  False, nullptr);
    } else {
        const unsigned mask =
            key == LockKey::CapsLock ? LockMask : XkbKeysymToModifiers(display, XK_Num_Lock);
        ok = mask != 0 && XkbLockModifiers(display, XkbUseCoreKbd, mask, on ? mask : 0);
    }
    XSync(display, False);
    return ok;
}

} // namespace morv::x11
