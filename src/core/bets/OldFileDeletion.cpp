#include "OldFileDeletion.h"

#include "app/CurrentFolders.h"
#include "app/FileLookup.h"
#include "pat/OddsFileCleanup.h"

#include <QFileInfo>

namespace morv {
namespace {

std::optional<QStringList> betFilesToDelete(const QString& betDir) {
    if (!QFileInfo(betDir).isDir())
        return std::nullopt;
    QStringList paths;
    for (const QString& pattern : kBetFilePatterns)
        paths += findFiles(betDir, pattern);
    return paths;
}

} // namespace

std::optional<OldFileDeletion> oldFilesToDelete(OldFiles kind, const CurrentFolders& folders) {
    if (kind == OldFiles::Odds) {
        std::optional<QStringList> paths = OddsFilesToDelete(folders.OddsDir);
        if (!paths)
            return std::nullopt;
        return OldFileDeletion{*paths, kNoOddsFilesMessage, kDeleteOddsFilesQuestion};
    }
    std::optional<QStringList> paths = betFilesToDelete(folders.BetDir);
    if (!paths)
        return std::nullopt;
    return OldFileDeletion{*paths, QStringLiteral("削除する買目ファイルはありませんでした"),
                           QStringLiteral("全ての買目ファイルを削除しますか")};
}

QStringList deleteOldFiles(const QStringList& paths) {
    return DeleteOddsFiles(paths);
}

} // namespace morv
