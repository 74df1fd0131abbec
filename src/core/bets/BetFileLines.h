#pragma once

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace morv {

// The lines of a bet file as text. Bet files are code page 932, but a file that is valid UTF-8
// (with or without a byte-order mark) is read as UTF-8, as editors on this platform write it.
// Lines end at LF, CR LF or a lone CR.
QStringList betFileLines(const QByteArray& content);

// The same for a file on disk; nothing when it cannot be read.
std::optional<QStringList> readBetFileLines(const QString& path);

} // namespace morv
