#pragma once

#include "racedata/DataFileSet.h"

#include <QByteArray>
#include <QString>

// `Jvan_RenameSch`: the yearly schedule of an archive, JracSch1.dat, kept unchanged under the
// name "Jra" + year + ".sch", the year being the first 4 characters of its first line.
namespace morv {

inline const QString kJvanScheduleMember = QStringLiteral("JracSch1.dat");

struct JvanScheduleImport {
    DataFile file;
    QString error; // why the schedule cannot be kept, naming the file
};

JvanScheduleImport Jvan_RenameSch(QByteArray schedule);

// The schedule file of `year` in the data folder as it would be named: "Jra2002.sch".
QString JvanScheduleName(int year);

} // namespace morv
