#pragma once

#include "accounts/NoteBetText.h"
#include "app/CurrentFolders.h"
#include "app/FileLookup.h"
#include "app/Settings.h"
#include "pat/MeetingInfo.h"

#include <QString>

namespace morv::gui {

// What the program holds for the whole run, passed to the windows and commands that use it.
struct AppContext {
    QString programDir; // the folder of the program binary, ending in "/"
    // The folder of the settings file and what lives beside it, ending in "/": the program's
    // folder, or the user's configuration folder when the program is installed read-only.
    QString settingsDir;
    Settings settings;
    CurrentFolders currentFolders;
    MeetingTable meetingTable;
    // The NoteBet text, into which the odds views copy bet lines.
    NoteBetText noteBet;
    // The settings file could not be read at start: the run goes on with the defaults and the
    // file is not written at exit, so that nothing of it is lost.
    bool keepSettingsFile = false;

    // "Morv.ini" in the settings folder, found whatever the case of its letters.
    QString iniPath() const {
        const QString name = QStringLiteral("Morv.ini");
        const QString found = findFile(settingsDir, name);
        return found.isEmpty() ? settingsDir + name : found;
    }
};

} // namespace morv::gui
