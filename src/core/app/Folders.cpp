#include "Folders.h"

#include <QDir>
#include <QFileInfo>

namespace morv {

bool MakeFolders(const QString& path) {
    QString folder = path;
    while (folder.endsWith(u' '))
        folder.chop(1);
    if (!folder.endsWith(u'/'))
        folder.append(u'/');
    // The root "/" always exists and is never created; every later "/" ends one folder.
    const qsizetype rootLength = folder.startsWith(u'/') ? 1 : 0;
    for (qsizetype end = folder.indexOf(u'/', rootLength); end >= 0;
         end = folder.indexOf(u'/', end + 1)) {
        const QString prefix = folder.left(end);
        if (!prefix.isEmpty() && !QFileInfo(prefix).isDir())
            QDir().mkdir(prefix);
    }
    return true;
}

} // namespace morv
