#pragma once

#include <QByteArray>
#include <QString>

// The files the program reads whole (settings, bet files) are small texts. Reading one that is a
// device or a pipe would never end, and replacing one would destroy it: only regular files are
// read or replaced, and what is read is capped.
namespace morv {

// Larger than any settings or bet file a user writes; a bigger file is refused, not read.
inline constexpr qint64 kMaxTextFileSize = 4 * 1024 * 1024;

struct RegularFileRead {
    bool exists = false; // false: nothing at all is at the path
    QByteArray bytes;
    QString error; // why the file was refused or could not be read; empty when it was read

    bool ok() const { return error.isEmpty(); }
};

// Reads the whole regular file at `path`. A missing path, a folder, a device or a pipe, a file
// above `maxSize` bytes and an unreadable file are refused with the reason in `error`, in the
// form "PATH: reason"; `exists` tells a missing path from the others.
RegularFileRead readRegularFile(const QString& path, qint64 maxSize = kMaxTextFileSize);

// Why `path` must not be replaced by a newly written file, in the form "PATH: reason"; empty
// when nothing is there yet or it is a regular file.
QString replaceRefusal(const QString& path);

// Who may read a written file: everybody as the user's umask allows, or its owner only (files
// holding a subscriber number or PIN).
enum class FileAccess { Default, OwnerOnly };

// Writes `bytes` as the regular file at `path`, whole or not at all: beside the old file, then
// renamed over it, so a crash or a full disk never leaves half a file. Empty when written;
// otherwise why not, in the form "PATH: reason" (a device or a pipe at the path is left alone).
QString writeRegularFile(const QString& path, const QByteArray& bytes,
                         FileAccess access = FileAccess::Default);

} // namespace morv
