#pragma once

#include <QString>

namespace morv {

// The folder that holds "Morv.ini" and what lives beside it (the ledger, the unconfirmed bets):
// the program's own folder when a settings file is there or the folder can be written, else
// the user's configuration folder (a program installed system-wide). Every folder ends in "/".
QString chooseSettingsFolder(const QString& programDir, bool programDirWritable,
                             const QString& userConfigDir);

} // namespace morv
