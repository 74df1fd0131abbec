#include "OddsFileCleanup.h"

#include "app/FileLookup.h"

#include <QFile>
#include <QFileInfo>

namespace morv {

std::optional<QStringList> OddsFilesToDelete(const QString& oddsDir) {
    if (!QFileInfo(oddsDir).isDir())
        return std::nullopt;
    QStringList paths;
    for (const QString& pattern : kOddsFilePatterns)
        paths += findFiles(oddsDir, pattern);
    return paths;
}

QStringList DeleteOddsFiles(const QStringList& paths) {
    QStringList failed;
    for (const QString& path : paths)
        if (!QFile::remove(path) && QFileInfo::exists(path))
            failed.append(path);
    return failed;
}

} // namespace morv
