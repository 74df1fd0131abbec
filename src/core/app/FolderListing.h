#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The file names of one folder, read once, for many look-ups that ignore letter case. Asking
// FileLookup for hundreds of names that mostly do not exist would list the folder each time.
namespace morv {

class FolderListing {
  public:
    // A folder that does not exist lists no file.
    explicit FolderListing(const QString& folder);

    // Whether a file `name` exists, whatever the case of its letters.
    bool contains(const QString& name) const;
    // Whether a file name matches the wildcard `pattern` ("De-54?.jra"), whatever the case.
    bool containsMatch(const QString& pattern) const;
    // The path of the file `name` whatever the case of its letters, the name as written when
    // that file exists; empty when there is none.
    QString filePath(const QString& name) const;

  private:
    QString folder_;                 // ends in a separator
    QSet<QString> names_;            // as written in the folder
    QHash<QString, QString> folded_; // lower case -> the name as written
};

} // namespace morv
