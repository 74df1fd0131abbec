#include "LhaArchiveWriter.h"

#include "app/Cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace morv::test {
namespace {

constexpr std::uint32_t kDosTime = 0x2C256000; // 2002-01-05 12:00 in the MS-DOS form
constexpr std::uint32_t kUnixTime = 1010232000;
constexpr std::uint16_t kLinkMode = 0120777;

void putLittle(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// Extension headers: type, data and the size of the next one (0 after the last).
struct Extension {
    char type;
    QByteArray data;
};

std::vector<Extension> extensionsOf(const LhaMember& member, const QByteArray& storedName) {
    std::vector<Extension> extensions;
    if (member.level == 2)
        extensions.push_back({0x01, storedName});
    if (!member.directory.isEmpty()) {
        QByteArray folders = member.directory;
        folders.replace('/', '\xFF');
        extensions.push_back({0x02, folders + '\xFF'});
    }
    std::optional<std::uint16_t> mode = member.unixMode;
    if (!mode && !member.linkTarget.isEmpty())
        mode = kLinkMode;
    if (mode) {
        QByteArray data;
        putLittle(data, *mode, 2);
        extensions.push_back({0x50, data});
    }
    return extensions;
}

QByteArray extensionBytes(const std::vector<Extension>& extensions) {
    QByteArray out;
    for (std::size_t i = 0; i < extensions.size(); ++i) {
        out += extensions[i].type;
        out += extensions[i].data;
        const std::size_t next = i + 1 < extensions.size() ? extensions[i + 1].data.size() + 3 : 0;
        putLittle(out, std::uint32_t(next), 2);
    }
    return out;
}

std::uint8_t byteSum(QByteArrayView bytes) {
    unsigned sum = 0;
    for (char c : bytes)
        sum += std::uint8_t(c);
    return std::uint8_t(sum);
}

QByteArray memberBytes(const LhaMember& member) {
    const bool link = !member.linkTarget.isEmpty();
    const QByteArray method = link ? QByteArray("-lhd-") : member.method;
    const QByteArray data = link ? QByteArray() : member.data;
    const QByteArray packed = member.packed.value_or(data);
    const QByteArray storedName = link ? member.name + '|' + member.linkTarget : member.name;
    const std::uint32_t original = member.originalSize.value_or(std::uint32_t(data.size()));
    const std::uint16_t crc = member.crc.value_or(lhaCrc16(data));

    QByteArray header;
    if (member.level == 0) {
        QByteArray path = member.directory;
        path.replace('/', '\\');
        if (!path.isEmpty())
            path += '\\';
        path += storedName;
        QByteArray body = method;
        putLittle(body, std::uint32_t(packed.size()), 4);
        putLittle(body, original, 4);
        putLittle(body, kDosTime, 4);
        body += char(0x20);
        body += char(0);
        body += char(path.size());
        body += path;
        putLittle(body, crc, 2);
        header += char(body.size());
        header += char(byteSum(body));
        header += body;
        return header + packed;
    }

    const std::vector<Extension> extensions = extensionsOf(member, storedName);
    const QByteArray extensionData = extensionBytes(extensions);
    const std::uint32_t firstExtension = extensions.empty() ? 0 : extensions[0].data.size() + 3;
    if (member.level == 1) {
        QByteArray body = method;
        // Level 1 counts its extensions as part of the packed data.
        putLittle(body, std::uint32_t(packed.size() + extensionData.size()), 4);
        putLittle(body, original, 4);
        putLittle(body, kDosTime, 4);
        body += char(0x20);
        body += char(1);
        body += char(storedName.size());
        body += storedName;
        putLittle(body, crc, 2);
        body += member.os;
        putLittle(body, firstExtension, 2);
        header += char(body.size());
        header += char(byteSum(body));
        header += body;
        return header + extensionData + packed;
    }

    QByteArray body = method;
    putLittle(body, std::uint32_t(packed.size()), 4);
    putLittle(body, original, 4);
    putLittle(body, kUnixTime, 4);
    body += char(0x20);
    body += char(2);
    putLittle(body, crc, 2);
    body += member.os;
    putLittle(body, firstExtension, 2);
    body += extensionData;
    putLittle(header, std::uint32_t(body.size() + 2), 2);
    return header + body + packed;
}

} // namespace

LhaMember lhaFile(const QString& path, const QByteArray& data, int level) {
    LhaMember member;
    const qsizetype slash = path.lastIndexOf(u'/');
    member.directory = cp932::encode(path.left(std::max<qsizetype>(slash, 0)));
    member.name = cp932::encode(path.mid(slash + 1));
    member.data = data;
    member.level = level;
    return member;
}

QByteArray lhaArchive(const std::vector<LhaMember>& members, bool endMark) {
    QByteArray archive;
    for (const LhaMember& member : members)
        archive += memberBytes(member);
    if (endMark)
        archive += char(0);
    return archive;
}

void writeLhaArchive(const QString& path, const std::vector<LhaMember>& members) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    const QByteArray bytes = lhaArchive(members);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write the archive " + path.toStdString());
}

std::uint16_t lhaCrc16(QByteArrayView bytes) {
    std::uint16_t crc = 0;
    for (char c : bytes) {
        crc ^= std::uint8_t(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? std::uint16_t((crc >> 1) ^ 0xA001) : std::uint16_t(crc >> 1);
    }
    return crc;
}

} // namespace morv::test
