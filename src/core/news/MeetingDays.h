#pragma once

#include <QString>
#include <QStringList>

// The meeting days a data folder holds, from the names of its day files: a stem (two-character
// venue name + YYYYMMDD) and a four-character extension (東京20020105.den).
namespace morv {

// The stems of the files in `folder` matching `pattern` whatever the case of their letters, in
// date order: by the date part of the name (the characters after the venue name, up to the
// extension), each place taking the first of the smallest dates left among the names in name
// order. A folder that does not exist lists nothing.
QStringList ListMeetingDays(const QString& folder, const QString& pattern);

// The same order over given file names, as the listing applies it.
QStringList MeetingDaysInDateOrder(const QStringList& fileNames);

} // namespace morv
