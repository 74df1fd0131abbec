#pragma once

#include <optional>
#include <QChar>
#include <QString>
#include <QStringView>
#include <vector>

// Key strings in the usual notation: plain characters type themselves, "{TAB}" names a key,
// "{TAB 3}" presses it three times ("{DOWN 0}" not at all), "{+}" types a character that the
// notation reserves, and "+", "^" and "%" hold Shift, Control and Alt for the next key. A letter
// under a modifier is that letter's key without Shift: "%FX" is Alt+f, then "X" (Shift+x).
namespace morv {

enum class NamedKey {
    Enter,
    Tab,
    Escape,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;

    bool any() const { return shift || control || alt; }
    bool operator==(const KeyModifiers&) const = default;
};

// One key pressed `count` times while `modifiers` are held: the named key, or else the key that
// types `character`.
struct KeyAction {
    std::optional<NamedKey> key;
    QChar character;
    KeyModifiers modifiers;
    int count = 1;

    bool operator==(const KeyAction&) const = default;
};

// The most presses one key action may ask for; a larger count is a fault of its caller.
inline constexpr int kMaxKeyRepeat = 99;

// A key string ready to be typed. A secret one (subscriber number, PIN) shows only asterisks.
class KeySequence {
  public:
    // The keys of `notation`; none, with `error` set when given, when it is malformed.
    static std::optional<KeySequence> fromNotation(const QString& notation,
                                                   QString* error = nullptr);
    // `text` typed as it stands, character by character; nothing in it is notation.
    static KeySequence literal(QStringView text);
    // As literal, for text that must never be shown or recorded.
    static KeySequence secret(QStringView text);

    const std::vector<KeyAction>& actions() const { return actions_; }
    bool isSecret() const { return secret_; }
    // The key string in notation, or one asterisk per character of a secret.
    QString displayText() const;

  private:
    KeySequence(QString notation, std::vector<KeyAction> actions, bool secret)
        : notation_(std::move(notation)), actions_(std::move(actions)), secret_(secret) {}

    QString notation_;
    std::vector<KeyAction> actions_;
    bool secret_ = false;
};

} // namespace morv
