#pragma once

#include "app/Settings.h"

#include <QString>

// The settings file "Morv.ini": read once at start-up, rewritten whole from the record.
namespace morv {

struct SettingsFileResult {
    bool ok = true;
    QString error; // why it failed, when it did
};

// Fills the record from the file, read as UTF-8 when it starts with a byte-order mark and as
// code page 932 otherwise. A missing file is no error: it sets the NoteBet window size and leaves
// every other field as it is. A file that exists but cannot be read (not a regular file, too
// large, not readable) gives the same defaults and an error that says why.
SettingsFileResult LoadSettings(Settings& settings, const QString& iniPath);

// Rewrites the file from the record, in code page 932 unless a value would not read back exactly
// from it: then in UTF-8 behind a byte-order mark. The new file replaces the old one only once
// it is complete, and only its owner may read it, since it holds the PIN. Anything but a regular
// file at the path (a device, a pipe, a folder) is refused and left as it is.
SettingsFileResult SaveSettings(const Settings& settings, const QString& iniPath);

} // namespace morv
