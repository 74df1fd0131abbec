#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Code page 932 (Shift-JIS as Windows writes it), the encoding of every file the program reads
// and writes. This is the one place that converts it.
namespace morv::cp932 {

// The character that stands for a byte sequence that is not valid code page 932.
inline constexpr QChar kReplacement = QChar(0xFFFD);

// Decodes one field or line on its own: nothing carries over from an earlier call, so a lead
// byte cut off at the end of one field cannot swallow the start of the next. Invalid or
// unassigned bytes and a cut lead byte each become kReplacement.
QString decode(QByteArrayView bytes);

// Whether `text` is written in code page 932 exactly: encode() would neither replace a character
// by "?" nor by a look-alike, so it decodes back to the same text.
bool encodesExactly(QStringView text);

// Encodes text; look-alikes that code page 932 lacks (〜 − ‖ ¬ ¥ ¢ £ —) are written as the
// characters it has, anything else it cannot hold becomes "?".
QByteArray encode(QStringView text);

} // namespace morv::cp932
