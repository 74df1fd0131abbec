#include "FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace morv {

QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString findFile(const QString& folder, const QString& name) {
    const QString dir = withTrailingSeparator(folder);
    if (QFileInfo(dir + name).isFile())
        return dir + name;
    const QStringList found = QDir(dir).entryList({name}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : found)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir + entry;
    return {};
}

bool fileExists(const QString& folder, const QString& name) {
    return !findFile(folder, name).isEmpty();
}

QStringList findFiles(const QString& folder, const QString& pattern) {
    const QString dir = withTrailingSeparator(folder);
    QDir d(dir);
    d.setFilter(QDir::Files | QDir::Hidden);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    d.setNameFilters({pattern}); // name filters ignore case unless told otherwise
    QStringList paths;
    for (const QString& entry : d.entryList())
        paths.append(dir + entry);
    return paths;
}

} // namespace morv
