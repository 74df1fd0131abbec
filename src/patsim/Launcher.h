#pragma once

#include <QString>
#include <QStringList>

// The program file that the betting-support program starts as its terminal: a shell script
// named PAT98.exe that runs the simulator with fixed arguments.
namespace morv::patsim {

// Writes `folder`/PAT98.exe, executable, running `program` with `arguments` and whatever it is
// given; gives its path, or an empty text when it cannot be written.
QString writeLauncher(const QString& folder, const QString& program, const QStringList& arguments);

} // namespace morv::patsim
