#pragma once

#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// Writers of LHA archives (.lzh) from plain structures, for fixtures made in code: members are
// stored (method -lh0-) under headers of level 0, 1 or 2 with their CRC-16, and each header field
// a hostile archive would abuse can be set by hand: the name bytes, the declared sizes, the CRC,
// the Unix mode, a link target.
//
//     writeLhaArchive(path, {lhaFile(u"JracDen1.dat"_s, races), lhaFile(u"a/b.txt"_s, "x", 1)});
namespace morv::test {

struct LhaMember {
    // As stored, in code page 932. Level 0 writes the directory before the name, joined by "\";
    // levels 1 and 2 write it in the directory extension with 0xFF between folders.
    QByteArray directory; // folders separated by "/"; empty: none
    QByteArray name;
    QByteArray data;
    int level = 2;
    QByteArray method = "-lh0-";
    // Bytes stored in place of the data, for a member compressed elsewhere.
    std::optional<QByteArray> packed;
    std::optional<std::uint32_t> originalSize; // none: the data's size
    std::optional<std::uint16_t> crc;          // none: the CRC-16 of the data
    std::optional<std::uint16_t> unixMode;     // levels 1 and 2: the Unix mode extension
    QByteArray linkTarget; // not empty: a symbolic link (-lhd-, stored as name|target)
    char os = 'M';         // the operating system byte of levels 1 and 2
};

// A stored member whose path ("folder/name") is written in code page 932.
LhaMember lhaFile(const QString& path, const QByteArray& data, int level = 2);

// The members' headers and data, then the end mark (a zero byte) unless told not to.
QByteArray lhaArchive(const std::vector<LhaMember>& members, bool endMark = true);

// Writes the archive as the file `path`, creating its folder when needed; throws when it cannot.
void writeLhaArchive(const QString& path, const std::vector<LhaMember>& members);

// The CRC-16 of LHA (polynomial 0x8005 reflected, start 0), computed bit by bit.
std::uint16_t lhaCrc16(QByteArrayView bytes);

} // namespace morv::test
