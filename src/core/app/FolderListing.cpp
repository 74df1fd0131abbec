#include "FolderListing.h"

#include "FileLookup.h"

#include <QDir>
#include <QRegularExpression>

namespace morv {

FolderListing::FolderListing(const QString& folder) : folder_(withTrailingSeparator(folder)) {
    const QStringList entries = QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        names_.insert(entry);
        // Of names that differ in case only, the first in name order stands for them all.
        if (!folded_.contains(entry.toLower()))
            folded_.insert(entry.toLower(), entry);
    }
}

bool FolderListing::contains(const QString& name) const {
    return folded_.contains(name.toLower());
}

bool FolderListing::containsMatch(const QString& pattern) const {
    // The expression matches whole names only.
    const QRegularExpression wildcard =
        QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
    for (const QString& name : names_) {
        if (wildcard.match(name).hasMatch())
            return true;
    }
    return false;
}

QString FolderListing::filePath(const QString& name) const {
    if (names_.contains(name))
        return folder_ + name;
    const auto found = folded_.constFind(name.toLower());
    return found == folded_.constEnd() ? QString() : folder_ + *found;
}

} // namespace morv
