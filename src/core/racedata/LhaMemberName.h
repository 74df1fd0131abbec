#pragma once

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The name of an LHA archive member as its header stores it, and the path it may be written
// under. Names are code-page-932 bytes. A trail byte 0x5C ("\") of a double-byte character is
// part of that character, not a folder separator, so the name is read from the header's own
// bytes and split character by character.
namespace morv {

// The name fields of a header: the folders (levels 1 to 3 keep them in an extension) and the
// name (the name field of levels 0 and 1, or the name extension).
struct LhaStoredName {
    QByteArray directory;
    QByteArray name;
};

// The stored name of the raw header bytes of any level from 0 to 3; nothing when the header is
// too short for the fields its level needs.
std::optional<LhaStoredName> lhaStoredName(QByteArrayView header);

// The folders and file name of a member, decoded; or why it must not be written anywhere.
struct LhaMemberPath {
    QStringList parts;      // folders, then the file name
    QString shown;          // the name as messages show it
    QString refusal;        // empty: the path is safe
    bool namesFile = false; // the name does not end with a separator: a file, not a folder

    bool safe() const { return refusal.isEmpty(); }
    QString relativePath() const { return parts.join(u'/'); }
};

// Splits a stored name at "\", "/" and 0xFF outside double-byte characters and checks it: an
// absolute name, a drive, "..", a control character or no file name at all is refused. Empty
// and "." folders are dropped.
LhaMemberPath lhaMemberPath(const LhaStoredName& stored);

} // namespace morv
