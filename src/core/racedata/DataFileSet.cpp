#include "DataFileSet.h"

#include "app/FileLookup.h"
#include "app/RegularFile.h"

#include <memory>
#include <QFileInfo>
#include <QSaveFile>

namespace morv {

DataFileWrite writeDataFiles(const QString& folder, const std::vector<DataFile>& files) {
    DataFileWrite result;
    if (!QFileInfo(folder).isDir()) {
        result.error = QStringLiteral("%1: the folder does not exist").arg(folder);
        return result;
    }
    const QString dir = withTrailingSeparator(folder);
    std::vector<QString> paths;
    for (const DataFile& file : files) {
        const QString existing = findFile(dir, file.name);
        paths.push_back(existing.isEmpty() ? dir + file.name : existing);
        if (const QString refused = replaceRefusal(paths.back()); !refused.isEmpty()) {
            result.error = refused;
            return result;
        }
    }
    // Every temporary file is written before the first replaces its old file; one that fails
    // drops them all, unwritten files included, when they go out of scope.
    std::vector<std::unique_ptr<QSaveFile>> saves;
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto save = std::make_unique<QSaveFile>(paths[i]);
        const QByteArray& bytes = files[i].bytes;
        // Unbuffered: a write cut short (a full disk) shows in what write() gives.
        if (!save->open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            save->write(bytes) != bytes.size()) {
            result.error = QStringLiteral("%1: %2").arg(paths[i], save->errorString());
            return result;
        }
        saves.push_back(std::move(save));
    }
    for (std::size_t i = 0; i < saves.size(); ++i) {
        if (!saves[i]->commit()) {
            result.error = QStringLiteral("%1: %2").arg(paths[i], saves[i]->errorString());
            return result;
        }
        result.written.push_back({QFileInfo(paths[i]).fileName(), files[i].bytes.size()});
    }
    return result;
}

} // namespace morv
