#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// The data services' files of fixed-width records, one record a line, as the imports read them.
namespace morv {

// The lines of a text file without their line ends ("\r\n" or "\n"); a last line end and a
// final end-of-file byte (0x1A) do not start another line.
std::vector<QByteArrayView> textLines(QByteArrayView bytes);

// Why line `index` (0-based) of `file` cannot be a `kind` record of `length` bytes with CR LF;
// empty when it is.
QString recordLengthError(const QString& file, qsizetype index, QByteArrayView line,
                          qsizetype length, const QString& kind);

// Whether every byte is an ASCII digit: a field that names a file holds nothing else.
bool allDigits(QByteArrayView bytes);

// `line` and CR LF added to `out`.
void appendLine(QByteArray& out, QByteArrayView line);

} // namespace morv
