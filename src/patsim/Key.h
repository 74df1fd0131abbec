#pragma once

#include <QChar>
#include <QString>

// One key press as the simulated terminal sees it, free of any window system. Letters are kept
// in lower case: the terminal does not tell "x" from "X".
namespace morv::patsim {

struct Key {
    enum class Code {
        Character, // a letter, digit or other printable character
        Enter,
        Tab,
        Backtab, // Shift+Tab
        Escape,
        Backspace,
        Left,
        Right,
        Up,
        Down,
        F4,
        Other, // any key the terminal has no use for
    };

    Code code = Code::Other;
    QChar character; // for Character
    bool alt = false;

    static Key named(Code code, bool alt = false) { return {code, QChar(), alt}; }
    static Key typed(QChar character, bool alt = false) {
        return {Code::Character, character.toLower(), alt};
    }

    bool is(Code c) const { return code == c && !alt; }
    bool isDigit() const { return code == Code::Character && !alt && character.isDigit(); }
    // Whether this is the letter `lower` without Alt.
    bool isLetter(char16_t lower) const {
        return code == Code::Character && !alt && character == QChar(lower);
    }

    // The key in the usual key notation: "{TAB}", "+{TAB}", "%f", "%{F4}", "5".
    QString notation() const;
};

} // namespace morv::patsim
