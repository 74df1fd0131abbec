#include "SettingsFile.h"

#include "app/Cp932.h"
#include "app/FileLookup.h"
#include "app/RegularFile.h"
#include "app/SettingLines.h"
#include "app/SettingsLayout.h"
#include "app/SettingsScramble.h"
#include "app/TextValue.h"

#include <algorithm>
#include <QRandomGenerator>

namespace morv {
namespace {

constexpr int16_t kDefaultNoteWidth = 5670;
constexpr int16_t kDefaultNoteHeight = 3975;

// An amount never reads as 0: the editor and the WARS lines need something to bet.
QString amountText(QStringView text) {
    const double value = numericValue(text);
    return value == 0 ? QStringLiteral("100") : numberText(value);
}

// A cap is never off: a file without one (written before caps were), or with one below the
// smallest bet, gets the default.
qint64 capYen(const SettingsLine& line, QStringView text) {
    const double value = numericValue(text);
    if (value < 100)
        return line.capDefault;
    return value >= double(kMostCapYen) ? kMostCapYen : qint64(value);
}

int16_t integerIn(const SettingsLine& line, QStringView text) {
    return std::clamp(toInt16(numericValue(text)), line.minimum, line.maximum);
}

void readLine(Settings& settings, const SettingsLine& line, const QString& value) {
    switch (line.kind) {
    case SettingKind::Verbatim:
    case SettingKind::Version:
        break;
    case SettingKind::Folder:
        settings.*line.textField = withTrailingSeparator(value);
        break;
    case SettingKind::SubscriberNumber:
    case SettingKind::Pin:
        settings.*line.textField = value; // unscrambled once AutoPass is known
        break;
    case SettingKind::Integer:
        settings.*line.intField = integerIn(line, value);
        break;
    case SettingKind::Amount:
        settings.*line.textField = amountText(value);
        break;
    case SettingKind::Cap:
        settings.*line.capField = capYen(line, value);
        break;
    }
}

QString writtenLine(const Settings& settings, const SettingsLine& line, QRandomGenerator& random) {
    const QString key = line.text.toString();
    switch (line.kind) {
    case SettingKind::Verbatim:
        return key;
    case SettingKind::Version:
        return key + QStringLiteral(MORV_VERSION);
    case SettingKind::Folder: {
        const QString& folder = settings.*line.textField;
        return folder.trimmed().isEmpty() ? key : key + folder;
    }
    case SettingKind::SubscriberNumber:
        return key + (settings.AutoPass != 0 ? QStringLiteral("Auto")
                                             : scrambleSubscriberNumber(settings.PatNum));
    case SettingKind::Pin:
        return key + scramblePin(settings.PassWord, random);
    case SettingKind::Integer:
        return key + QString::number(settings.*line.intField);
    case SettingKind::Amount:
        return key + settings.*line.textField;
    case SettingKind::Cap:
        return key + QString::number(settings.*line.capField);
    }
    return key;
}

// The file in code page 932, as always; in UTF-8 behind a byte-order mark when a value (a
// folder named with a character code page 932 lacks) would not read back as it is.
QByteArray fileBytes(const Settings& settings) {
    QStringList lines;
    for (const SettingsLine& line : settingsLayout())
        lines.append(writtenLine(settings, line, *QRandomGenerator::global()));
    const bool codePage = std::all_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return cp932::encodesExactly(line);
    });
    QByteArray bytes = codePage ? QByteArray() : QByteArray("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += (codePage ? cp932::encode(line) : line.toUtf8()) + "\r\n";
    return bytes;
}

void setMissingFileDefaults(Settings& settings) {
    settings.frmNoteWidth = kDefaultNoteWidth;
    settings.frmNoteHeight = kDefaultNoteHeight;
}

} // namespace

SettingsFileResult LoadSettings(Settings& settings, const QString& iniPath) {
    const SettingLines table = ReadSettingLines(iniPath);
    if (!table.exists || !table.error.isEmpty()) {
        setMissingFileDefaults(settings);
        return {table.error.isEmpty(), table.error};
    }
    for (const SettingsLine& line : settingsLayout())
        readLine(settings, line, SettingValue(table, line.text));
    if (settings.AutoPass == 0)
        settings.PatNum = unscrambleSubscriberNumber(settings.PatNum);
    settings.PassWord = unscramblePin(settings.PassWord);
    return {};
}

SettingsFileResult SaveSettings(const Settings& settings, const QString& iniPath) {
    // The file holds the subscriber number and the PIN: its owner alone may read it.
    const QString error = writeRegularFile(iniPath, fileBytes(settings), FileAccess::OwnerOnly);
    return {error.isEmpty(), error};
}

} // namespace morv
