#include "FolderListing.h"

#include <QDir>
#include <QRegularExpression>

namespace morv {

FolderListing::FolderListing(const QString& folder) {
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries)
        names_.insert(entry.toLower());
}

bool FolderListing::contains(const QString& name) const {
    return names_.contains(name.toLower());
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

} // namespace morv
