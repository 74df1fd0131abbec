#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The vote logs of one day. The logs are numbered in turn and their numbers are used again, so a
// log's own file time, not its name, tells the day and the order of the submissions.
namespace morv {

// The paths of the vote logs ("Lg-00.jra" .. "Lg-99.jra", whatever the case of their names) in
// the PAT folder `patDir` whose file time falls on `day`, earliest first.
QStringList DayLogFiles(const QString& patDir, const QDate& day);

} // namespace morv
