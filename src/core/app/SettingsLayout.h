#pragma once

#include "app/Settings.h"

#include <cstdint>
#include <limits>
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
    Integer,          // a 16-bit integer in plain decimal, held inside its range on reading
    Amount,           // the text of a whole number; "100" when it reads as 0
    Cap,              // whole yen; its default when missing or below 100, kMostCapYen at most
};

struct SettingsLine {
    SettingKind kind;
    QStringView text;                       // the verbatim line, or the key with its "="
    QString Settings::*textField = nullptr; // Folder, SubscriberNumber, Pin, Amount
    int16_t Settings::*intField = nullptr;  // Integer
    // The range an Integer is held inside when it is read: a value typed into the file by hand
    // beyond it ("WaitC=99999") takes the nearer end.
    int16_t minimum = std::numeric_limits<int16_t>::min();
    int16_t maximum = std::numeric_limits<int16_t>::max();
    qint64 Settings::*capField = nullptr; // Cap
    qint64 capDefault = 0;
};

std::span<const SettingsLine> settingsLayout();

} // namespace morv
