#include "FolderCheck.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <QFile>

namespace morv {

QString folderReadRefusal(const QString& folder) {
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (listing) {
        ::closedir(listing);
        return QString();
    }
    const int error = errno;
    const QString reason = error == ENOENT    ? QStringLiteral("no such folder")
                           : error == ENOTDIR ? QStringLiteral("is not a folder")
                           : error == EACCES  ? QStringLiteral("the folder may not be read")
                                              : QString::fromLocal8Bit(std::strerror(error));
    return QStringLiteral("%1: %2").arg(folder, reason);
}

} // namespace morv
