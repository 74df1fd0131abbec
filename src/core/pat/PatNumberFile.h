#pragma once

#include <QString>
#include <QStringView>

// The small file in the terminal's folder that holds the subscriber number in a scrambled form.
// The file is a list of items (separated by commas or line ends, each optionally in double
// quotes); the last item counts. Each of its 8 characters stands for one digit: the digit is
// kPatNumberConstant minus the character's code, so "j" is 0 and "a" is 9.
namespace morv {

inline const QString kPatNumberFile = QStringLiteral("Kanyu.dat");
inline constexpr char16_t kPatNumberConstant = u'j';

// The subscriber number of the file in `patDir` (its name matched whatever the case of its
// letters); empty when the file is missing or unreadable, its last item is not exactly 8
// characters, or a character stands for no digit.
QString readPatNumberFile(const QString& patDir);

// The 8 characters that stand for the 8-digit `number`; empty when it is not 8 digits.
QString scramblePatNumber(QStringView number);

// The digits the 8 characters `scrambled` stand for; empty when it is not 8 characters or a
// character stands for no digit.
QString unscramblePatNumber(QStringView scrambled);

// Writes the file into `patDir` as the terminal does: one quoted item and a line end, readable
// by its owner only. False when `number` is not 8 digits or the file cannot be written.
bool writePatNumberFile(const QString& patDir, QStringView number);

} // namespace morv
