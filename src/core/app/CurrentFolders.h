#pragma once

#include "Settings.h"

namespace morv {

// The current folders: plain copies of four folder settings that every file command uses. The
// settings dialogs refresh them when they change the settings.
struct CurrentFolders {
    QString PatDir;
    QString OddsDir;
    QString BetDir;
    QString WarsDir;

    static CurrentFolders from(const Settings& settings) {
        return {settings.PatDir, settings.OddsDir, settings.BetDir, settings.WarsDir};
    }
};

} // namespace morv
