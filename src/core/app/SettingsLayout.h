#pragma once

#include "app/Settings.h"

#include <cstdint>
#include <QStringView>
#include <span>

// The lines of the settings file in the order they are written, with the record field behind
// each key: the one list that reading, writing and showing the settings walk.
namespace morv {

// How a line is written and read back.
enum class SettingKind {
    Verbatim,         // a section header or an empty line, written as it is and never read
    Version,          // the program's version after the key; never read
    Folder,           // "/" appended on reading; nothing written when blank
    SubscriberNumber, // scrambled in the file, "Auto" when AutoPass is set
    Pin,              // scrambled in the file
    Integer,          // a 16-bit integer in plain decimal
    Amount,           // the text of a whole number; "100" when it reads as 0
};

struct SettingsLine {
    SettingKind kind;
    QStringView text;                       // the verbatim line, or the key with its "="
    QString Settings::*textField = nullptr; // Folder, SubscriberNumber, Pin, Amount
    int16_t Settings::*intField = nullptr;  // Integer
};

std::span<const SettingsLine> settingsLayout();

} // namespace morv
