#include "LhaMemberName.h"

#include "app/Cp932.h"

namespace morv {
namespace {

std::uint32_t littleEndian(QByteArrayView bytes, qsizetype offset, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[offset + i]);
    return value;
}

// Walks the extension headers from `start`: each is a type byte, its data and the size of the
// next one (`sizeWidth` bytes, 0 after the last). A size that runs past the header ends the walk.
void readExtensions(QByteArrayView header, qsizetype start, std::uint32_t size, int sizeWidth,
                    LhaStoredName& stored) {
    qsizetype at = start;
    while (size != 0 && size >= std::uint32_t(1 + sizeWidth) &&
           at + qsizetype(size) <= header.size()) {
        const QByteArrayView data = header.sliced(at + 1, qsizetype(size) - 1 - sizeWidth);
        if (header[at] == 0x01)
            stored.name = data.toByteArray();
        else if (header[at] == 0x02)
            stored.directory = data.toByteArray();
        at += qsizetype(size);
        size = littleEndian(header, at - sizeWidth, sizeWidth);
    }
}

bool isLeadByte(std::uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(std::uint8_t b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

bool isSeparator(std::uint8_t b) {
    return b == '\\' || b == '/' || b == 0xFF;
}

// The pieces between separators; a separator that is the trail byte of a double-byte character
// stays in its piece.
QList<QByteArray> splitPath(QByteArrayView bytes) {
    QList<QByteArray> pieces(1);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = std::uint8_t(bytes[i]);
        if (isLeadByte(b) && i + 1 < bytes.size() && isTrailByte(std::uint8_t(bytes[i + 1]))) {
            pieces.last() += bytes.sliced(i, 2);
            ++i;
        } else if (isSeparator(b)) {
            pieces.append(QByteArray());
        } else {
            pieces.last() += char(b);
        }
    }
    return pieces;
}

bool holdsControl(QByteArrayView piece) {
    for (char c : piece)
        if (std::uint8_t(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

} // namespace

std::optional<LhaStoredName> lhaStoredName(QByteArrayView header) {
    constexpr qsizetype kLevelOffset = 20;
    if (header.size() <= kLevelOffset)
        return std::nullopt;
    const int level = std::uint8_t(header[kLevelOffset]);
    LhaStoredName stored;
    if (level == 0 || level == 1) {
        const qsizetype nameLength = header.size() > 21 ? std::uint8_t(header[21]) : -1;
        if (nameLength < 0 || 22 + nameLength > header.size())
            return std::nullopt;
        stored.name = header.sliced(22, nameLength).toByteArray();
        if (level == 1) {
            // The base header's size byte counts from byte 2; the first extension's size closes it.
            const qsizetype start = qsizetype(std::uint8_t(header[0])) + 2;
            if (start > header.size() || start < 2)
                return std::nullopt;
            readExtensions(header, start, littleEndian(header, start - 2, 2), 2, stored);
        }
        return stored;
    }
    if (level == 2 && header.size() >= 26) {
        readExtensions(header, 26, littleEndian(header, 24, 2), 2, stored);
        return stored;
    }
    if (level == 3 && header.size() >= 32) {
        readExtensions(header, 32, littleEndian(header, 28, 4), 4, stored);
        return stored;
    }
    return std::nullopt;
}

LhaMemberPath lhaMemberPath(const LhaStoredName& stored) {
    QList<QByteArray> pieces;
    if (!stored.directory.isEmpty())
        pieces = splitPath(stored.directory);
    const QList<QByteArray> nameParts = splitPath(stored.name);
    // A directory extension ends with its separator: its last, empty piece joins the name's.
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    pieces += nameParts;

    LhaMemberPath path;
    path.namesFile = !nameParts.last().isEmpty() && nameParts.last() != ".";
    QStringList shown;
    for (const QByteArray& piece : pieces)
        shown.append(cp932::decode(piece));
    path.shown = shown.join(u'/');

    const QByteArrayView first = stored.directory.isEmpty() ? stored.name : stored.directory;
    if (!first.isEmpty() && isSeparator(std::uint8_t(first[0])))
        path.refusal = QStringLiteral("is an absolute path");
    for (const QByteArray& piece : pieces) {
        if (!path.safe())
            break;
        if (piece.contains(':'))
            path.refusal = QStringLiteral("names a drive");
        else if (piece == "..")
            path.refusal = QStringLiteral("leads out of its folder with \"..\"");
        else if (holdsControl(piece))
            path.refusal = QStringLiteral("holds a control character");
        else if (!piece.isEmpty() && piece != ".")
            path.parts.append(cp932::decode(piece));
    }
    if (!path.safe())
        path.parts.clear();
    return path;
}

} // namespace morv
