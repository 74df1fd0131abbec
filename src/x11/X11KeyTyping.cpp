#include "X11KeyTyping.h"

#include <chrono>
#include <optional>
#include <thread>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>

namespace morv::x11 {
namespace {

// Pauses after each key: with none, repeated presses of one key look like auto-repeat.
constexpr std::chrono::milliseconds kHoldPause{2};
constexpr std::chrono::milliseconds kKeyPause{5};

// One key with the modifiers to hold while it is pressed `count` times.
struct KeyStroke {
    KeyCode code = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
    int count = 1;
};

KeySym namedKeysym(NamedKey key) {
    switch (key) {
    case NamedKey::Enter:
        return XK_Return;
    case NamedKey::Tab:
        return XK_Tab;
    case NamedKey::Escape:
        return XK_Escape;
    case NamedKey::Backspace:
        return XK_BackSpace;
    case NamedKey::Delete:
        return XK_Delete;
    case NamedKey::Insert:
        return XK_Insert;
    case NamedKey::Home:
        return XK_Home;
    case NamedKey::End:
        return XK_End;
    case NamedKey::PageUp:
        return XK_Prior;
    case NamedKey::PageDown:
        return XK_Next;
    case NamedKey::Up:
        return XK_Up;
    case NamedKey::Down:
        return XK_Down;
    case NamedKey::Left:
        return XK_Left;
    case NamedKey::Right:
        return XK_Right;
    default:
        return XK_F1 + (int(key) - int(NamedKey::F1));
    }
}

// The keysym of a printable character: Latin-1 ones are their own code, the rest are offset.
std::optional<KeySym> characterKeysym(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF))
        return KeySym(u);
    if (u < 0xA0 || c.isSurrogate())
        return std::nullopt;
    return KeySym(0x01000000 + u);
}

bool capsLockIsOn(Display* display) {
    XkbStateRec state;
    return XkbGetState(display, XkbUseCoreKbd, &state) == Success &&
           (state.locked_mods & LockMask) != 0;
}

// The stroke of a character: its key, with Shift when the character is on the key's second
// level. Caps Lock inverts letters, so a letter typed without modifiers takes that into account.
std::optional<KeyStroke> characterStroke(Display* display, const KeyAction& action, bool capsLock) {
    const std::optional<KeySym> keysym = characterKeysym(action.character);
    if (!keysym)
        return std::nullopt;
    const KeyCode code = XKeysymToKeycode(display, *keysym);
    if (code == 0)
        return std::nullopt;
    bool shift = false;
    if (XkbKeycodeToKeysym(display, code, 0, 0) != *keysym) {
        if (XkbKeycodeToKeysym(display, code, 0, 1) != *keysym)
            return std::nullopt;
        shift = true;
    }
    KeySym lower = 0, upper = 0;
    XConvertCase(*keysym, &lower, &upper);
    if (capsLock && lower != upper && !action.modifiers.any())
        shift = !shift;
    return KeyStroke{code, shift || action.modifiers.shift, action.modifiers.control,
                     action.modifiers.alt, action.count};
}

std::optional<std::vector<KeyStroke>> strokesOf(Display* display,
                                                const std::vector<KeyAction>& actions) {
    const bool capsLock = capsLockIsOn(display);
    std::vector<KeyStroke> strokes;
    for (const KeyAction& action : actions) {
        if (action.key) {
            const KeyCode code = XKeysymToKeycode(display, namedKeysym(*action.key));
            if (code == 0)
                return std::nullopt;
            strokes.push_back({code, action.modifiers.shift, action.modifiers.control,
                               action.modifiers.alt, action.count});
        } else if (const std::optional<KeyStroke> stroke =
                       characterStroke(display, action, capsLock)) {
            strokes.push_back(*stroke);
        } else {
            return std::nullopt;
        }
    }
    return strokes;
}

Window focusedWindow(Display* display) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus;
}

class KeyPresser {
  public:
    explicit KeyPresser(Display* display)
        : display_(display), shift_(XKeysymToKeycode(display, XK_Shift_L)),
          control_(XKeysymToKeycode(display, XK_Control_L)),
          alt_(XKeysymToKeycode(display, XK_Alt_L)) {}

    // One press and release of the stroke's key, its modifiers held around it.
    bool press(const KeyStroke& stroke) {
        const KeyCode held[] = {stroke.control ? control_ : KeyCode(0),
                                stroke.alt ? alt_ : KeyCode(0), stroke.shift ? shift_ : KeyCode(0)};
        bool ok = true;
        for (KeyCode code : held)
            ok = ok && (code == 0 || fake(code, true));
        ok = ok && fake(stroke.code, true);
        std::this_thread::sleep_for(kHoldPause);
        // Everything pressed is released, even after a failure, so that no key stays down.
        fake(stroke.code, false);
        for (KeyCode code : held) {
            if (code != 0)
                fake(code, false);
        }
        std::this_thread::sleep_for(kKeyPause);
        return ok;
    }

  private:
    bool fake(KeyCode code, bool down) {
        const bool ok = XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime) != 0;
        XSync(display_, False);
        return ok;
    }

    Display* display_;
    KeyCode shift_, control_, alt_;
};

} // namespace

KeysSent typeKeys(Display* display, const std::vector<KeyAction>& actions) {
    const std::optional<std::vector<KeyStroke>> strokes = strokesOf(display, actions);
    if (!strokes)
        return KeysSent::Nothing;
    const Window target = focusedWindow(display);
    KeyPresser presser(display);
    bool typed = false;
    for (const KeyStroke& stroke : *strokes) {
        for (int i = 0; i < stroke.count; ++i) {
            if (focusedWindow(display) != target || !presser.press(stroke))
                return typed ? KeysSent::Part : KeysSent::Nothing;
            typed = true;
        }
    }
    return KeysSent::All;
}

} // namespace morv::x11
