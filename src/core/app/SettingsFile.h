#pragma once

#include "app/Settings.h"

#include <QString>

// The settings file "Morv.ini": read once at start-up, rewritten whole from the record.
namespace morv {

struct SettingsFileResult {
    bool ok = true;
    QString error; // why it failed, when it did
};

// Fills the record from the file. A missing file is no error: it sets the NoteBet window size
// and leaves every other field as it is. A file that exists but cannot be read is an error and
// leaves the record untouched.
SettingsFileResult LoadSettings(Settings& settings, const QString& iniPath);

// Rewrites the file from the record. The new file replaces the old one only once it is complete,
// and only its owner may read it, since it holds the PIN.
SettingsFileResult SaveSettings(const Settings& settings, const QString& iniPath);

} // namespace morv
