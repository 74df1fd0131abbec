#include "SettingsFolder.h"

#include "FileLookup.h"

namespace morv {

QString chooseSettingsFolder(const QString& programDir, bool programDirWritable,
                             const QString& userConfigDir) {
    // A settings file beside the program wins, so a copy carried on a stick keeps its own.
    if (programDirWritable || fileExists(programDir, QStringLiteral("Morv.ini")))
        return withTrailingSeparator(programDir);
    return withTrailingSeparator(userConfigDir);
}

} // namespace morv
