#include "DayFiles.h"

#include "app/FileLookup.h"
#include "app/RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace morv {

QString DayFilePath(const QString& dir, const QString& stem, const QString& extension) {
    // No folder set is no data, not the working folder.
    if (dir.isEmpty())
        return {};
    const QFileInfo info(dir + stem + extension);
    return findFile(info.path(), info.fileName());
}

std::optional<std::vector<FixedRecord>> ReadDayRecords(const QString& path, qsizetype length) {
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

std::optional<std::vector<FixedRecord>> ReadDayRecordRange(const QString& path, qsizetype length,
                                                           int first, int count) {
    // A device or a pipe under the file's name cannot be positioned, and a pipe never ends.
    if (path.isEmpty() || length <= 0 || first < 1 || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return std::nullopt;
    std::vector<FixedRecord> records;
    if (count <= 0 || !file.seek((first - 1) * length))
        return records;
    const QByteArray bytes = file.read(count * length);
    for (qsizetype start = 0; start < bytes.size(); start += length)
        records.emplace_back(bytes.mid(start, length), length);
    return records;
}

} // namespace morv
