#include "SettingLines.h"

#include "app/Cp932.h"

#include <QFile>
#include <QFileInfo>

namespace morv {
namespace {

// Reads one line without its end (CR LF, LF or CR); false at the end of the file.
bool readLine(QIODevice& in, QByteArray& line) {
    line.clear();
    char c = 0;
    if (!in.getChar(&c))
        return false;
    do {
        if (c == '\n')
            return true;
        if (c == '\r') {
            char next = 0;
            if (in.peek(&next, 1) == 1 && next == '\n')
                in.getChar(&next);
            return true;
        }
        line.append(c);
    } while (in.getChar(&c));
    return true;
}

SettingLine settingLine(const QString& text) {
    const qsizetype equals = text.indexOf(u'=');
    return {text, equals < 0 ? text : text.mid(equals + 1)};
}

} // namespace

SettingLines ReadSettingLines(const QString& iniPath) {
    SettingLines table;
    if (!QFileInfo::exists(iniPath))
        return table;
    table.exists = true;
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly)) {
        table.error = QStringLiteral("%1: %2").arg(iniPath, file.errorString());
        return table;
    }
    QByteArray line;
    while (table.lines.size() < kMaxSettingLines && readLine(file, line))
        table.lines.append(settingLine(cp932::decode(line)));
    return table;
}

QString SettingValue(const SettingLines& table, QStringView key) {
    QString value;
    for (qsizetype i = 1; i < table.lines.size(); ++i)
        if (table.lines[i].text.contains(key))
            value = table.lines[i].value;
    return value;
}

} // namespace morv
