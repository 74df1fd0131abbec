#include "SettingLines.h"

#include "app/Cp932.h"
#include "app/RegularFile.h"

namespace morv {
namespace {

// The mark that a settings file written in UTF-8 starts with; a file without it is code page 932.
constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

// Calls `take` with each line of `text` without its end (CR LF, LF or CR) until it returns
// false or the text ends; a last line without an end counts.
template <typename Text, typename Take> void forEachLine(Text text, Take take) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (!take(text.sliced(start, end - start)))
            return;
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

SettingLine settingLine(const QString& text) {
    const qsizetype equals = text.indexOf(u'=');
    return {text, equals < 0 ? text : text.mid(equals + 1)};
}

} // namespace

SettingLines ReadSettingLines(const QString& iniPath) {
    SettingLines table;
    const RegularFileRead file = readRegularFile(iniPath);
    table.exists = file.exists;
    if (!file.exists)
        return table;
    if (!file.ok()) {
        table.error = file.error;
        return table;
    }
    const auto take = [&table](const QString& line) {
        table.lines.append(settingLine(line));
        return table.lines.size() < kMaxSettingLines;
    };
    const QByteArrayView bytes(file.bytes);
    if (bytes.startsWith(kUtf8Mark)) {
        const QString text = QString::fromUtf8(bytes.sliced(kUtf8Mark.size()));
        forEachLine(QStringView(text), [&take](QStringView line) { return take(line.toString()); });
    } else {
        // A code page 932 trail byte is never CR or LF: the bytes split into lines safely, and
        // each line is decoded on its own.
        forEachLine(bytes, [&take](QByteArrayView line) { return take(cp932::decode(line)); });
    }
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
