#pragma once

#include <QString>
#include <QStringList>

// File names match without regard to letter case, as the data files' home platform does:
// "De-54B.jra" finds "DE-54B.JRA", "*.Uma" finds "x.uma".
namespace morv {

// A folder path with the separator at its end, the form every folder setting holds.
QString withTrailingSeparator(const QString& folder);

// The path of the file `name` in `folder` whatever the case of its letters; the exact path when
// it exists as written; empty when there is none.
QString findFile(const QString& folder, const QString& name);

// Whether `name` exists as a file in `folder`, whatever the case of its letters.
bool fileExists(const QString& folder, const QString& name);

// The paths of the files in `folder` whose names match the wildcard `pattern` ("De-*.jra"),
// whatever the case of their letters, sorted by name.
QStringList findFiles(const QString& folder, const QString& pattern);

} // namespace morv
