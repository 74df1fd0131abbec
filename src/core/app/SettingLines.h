#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The settings file as a table of lines. Values are found by their key text alone, wherever the
// line stands, so reading does not depend on sections.
namespace morv {

// One line of the settings file and its value: the text after the first "=", or the whole line
// when it has none.
struct SettingLine {
    QString text;
    QString value;
};

struct SettingLines {
    bool exists = false; // false: there is no such file and the table is empty
    QString error;       // not empty: the file exists but could not be read
    QList<SettingLine> lines;
};

// At most this many lines are read; later lines are ignored.
inline constexpr int kMaxSettingLines = 100;

// Reads the first kMaxSettingLines lines of the file at `iniPath`: UTF-8 when it starts with the
// byte-order mark, code page 932 otherwise; lines may end in CR LF, LF or CR. Only a regular file
// of a few MB at most is read: anything else is an error that says why.
SettingLines ReadSettingLines(const QString& iniPath);

// The value of the last line after the first that contains `key` (which includes its "="); empty
// when none does. The first line is the section header and is never looked at.
QString SettingValue(const SettingLines& table, QStringView key);

} // namespace morv
