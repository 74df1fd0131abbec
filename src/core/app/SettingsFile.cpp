#include "SettingsFile.h"

#include "app/Cp932.h"
#include "app/FileLookup.h"
#include "app/SettingLines.h"
#include "app/SettingsLayout.h"
#include "app/SettingsScramble.h"
#include "app/TextValue.h"

#include <QRandomGenerator>
#include <QSaveFile>

namespace morv {
namespace {

constexpr int16_t kDefaultNoteWidth = 5670;
constexpr int16_t kDefaultNoteHeight = 3975;

// An amount never reads as 0: the editor and the WARS lines need something to bet.
QString amountText(QStringView text) {
    const double value = numericValue(text);
    return value == 0 ? QStringLiteral("100") : numberText(value);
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
        settings.*line.intField = toInt16(numericValue(value));
        break;
    case SettingKind::Amount:
        settings.*line.textField = amountText(value);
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
    }
    return key;
}

QByteArray fileBytes(const Settings& settings) {
    QByteArray bytes;
    for (const SettingsLine& line : settingsLayout())
        bytes += cp932::encode(writtenLine(settings, line, *QRandomGenerator::global())) + "\r\n";
    return bytes;
}

SettingsFileResult failure(const QString& iniPath, const QString& reason) {
    return {false, QStringLiteral("%1: %2").arg(iniPath, reason)};
}

} // namespace

SettingsFileResult LoadSettings(Settings& settings, const QString& iniPath) {
    const SettingLines table = ReadSettingLines(iniPath);
    if (!table.error.isEmpty())
        return {false, table.error};
    if (!table.exists) {
        settings.frmNoteWidth = kDefaultNoteWidth;
        settings.frmNoteHeight = kDefaultNoteHeight;
        return {};
    }
    for (const SettingsLine& line : settingsLayout())
        readLine(settings, line, SettingValue(table, line.text));
    if (settings.AutoPass == 0)
        settings.PatNum = unscrambleSubscriberNumber(settings.PatNum);
    settings.PassWord = unscramblePin(settings.PassWord);
    return {};
}

SettingsFileResult SaveSettings(const Settings& settings, const QString& iniPath) {
    // Written beside the old file and renamed over it, so a crash never leaves half a file.
    QSaveFile file(iniPath);
    if (!file.open(QIODevice::WriteOnly))
        return failure(iniPath, file.errorString());
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return failure(iniPath, file.errorString());
    file.write(fileBytes(settings));
    if (!file.commit())
        return failure(iniPath, file.errorString());
    return {};
}

} // namespace morv
