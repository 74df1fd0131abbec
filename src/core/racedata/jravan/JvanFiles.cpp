#include "JvanFiles.h"

#include "app/FileLookup.h"
#include "app/RegularFile.h"
#include "JvanHorseLayout.h"
#include "JvanRaceLayout.h"

#include <QFile>
#include <QFileInfo>

namespace morv {

QString JvanFilePath(const QString& jvanDir, const QString& stem, const QString& extension) {
    // No folder set is no data, not the working folder.
    if (jvanDir.isEmpty())
        return {};
    const QFileInfo info(jvanDir + stem + extension);
    return findFile(info.path(), info.fileName());
}

std::optional<std::vector<FixedRecord>> ReadJvanRecords(const QString& path, qsizetype length) {
    if (path.isEmpty() || length <= 0)
        return std::nullopt;
    const RegularFileRead read = readRegularFile(path);
    if (!read.ok())
        return std::nullopt;
    std::vector<FixedRecord> records;
    for (qsizetype start = 0; start < read.bytes.size(); start += length)
        records.emplace_back(read.bytes.mid(start, length), length);
    return records;
}

std::optional<std::vector<FixedRecord>> ReadJvanRaces(const QString& jvanDir, const QString& stem) {
    return ReadJvanRecords(JvanFilePath(jvanDir, stem, kJvanRaceExtension), jvan_race::kLength);
}

std::optional<FixedRecord> ReadJvanHorse(const QString& jvanDir, const QString& stem, int number) {
    const QString path = JvanFilePath(jvanDir, stem, kJvanHorseExtension);
    if (path.isEmpty())
        return std::nullopt;
    return readRecord(path, jvan_horse::kLength, number);
}

std::optional<std::vector<FixedRecord>> ReadJvanHorses(const QString& jvanDir, const QString& stem,
                                                       int first, int count) {
    const QString path = JvanFilePath(jvanDir, stem, kJvanHorseExtension);
    // A device or a pipe under the file's name cannot be positioned, and a pipe never ends.
    if (path.isEmpty() || first < 1 || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return std::nullopt;
    std::vector<FixedRecord> records;
    const qint64 length = jvan_horse::kLength;
    if (count <= 0 || !file.seek((first - 1) * length))
        return records;
    const QByteArray bytes = file.read(count * length);
    for (qsizetype start = 0; start < bytes.size(); start += length)
        records.emplace_back(bytes.mid(start, length), length);
    return records;
}

} // namespace morv
