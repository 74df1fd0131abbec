#pragma once

#include <QString>
#include <QStringView>

// Text helpers for fixed-width displays and for byte-wise cuts of code-page-932 text, where a
// kanji takes two bytes and a half-width character one.
namespace morv {

enum class AlignMode {
    Narrow = 0,  // full-width letters and digits become half-width
    Numeric = 1, // the text is replaced by its numeric value ("07" becomes "7")
    AsIs = 2,
};

// The trimmed value, prepared as the mode says, with blanks in front up to `width` characters.
// The empty text stays empty; a longer text is returned whole.
QString RightAlign(QStringView value, AlignMode mode, int width);

// Five characters for a pair of numbers of one or two digits: " 3-5 ", "12-3 ", " 3-12".
QString PairText(QStringView a, QStringView b);

// `length` bytes of the code-page-932 form from byte `start` (1-based).
QString ByteMid(QStringView text, int start, int length);

// `count` two-byte units of the code-page-932 form from unit `start` (1-based).
QString DoubleByteMid(QStringView text, int start, int count);

} // namespace morv
