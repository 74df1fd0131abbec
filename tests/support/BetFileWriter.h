#pragma once

#include <array>
#include <QString>
#include <QStringList>

// Writers of bet files for tests and benchmarks: hand-written BET and CSV lines and the fixed
// columns of WARS lines.
namespace morv::test {

enum class BetFileEncoding { Cp932, Utf8, Utf8WithBom };

// Writes the lines, each ending in CR LF (or `lineEnd`), in the encoding; gives the path.
QString writeBetFile(const QString& path, const QStringList& lines,
                     BetFileEncoding encoding = BetFileEncoding::Cp932,
                     const QString& lineEnd = QStringLiteral("\r\n"));

// A WARS race line: the race in bytes 1-2 ("11", " 9"), "R" in byte 3, the axis horse in bytes
// 6-7 and the six pair fields of five bytes from bytes 9, 15, 21, 27, 33 and 39 (" 3-12" for
// horses, "   36" for frames, blanks for none).
QString warsRaceLine(const QString& race, const QString& axis, const std::array<QString, 6>& pairs);

// `count` BET lines of one meeting, one bet each, rotating over races, types and numbers;
// the first line names the meeting (東京 5回 8日).
QStringList sampleBetLines(int count);

} // namespace morv::test
