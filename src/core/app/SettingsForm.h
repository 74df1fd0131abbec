#pragma once

#include "app/CurrentFolders.h"
#include "app/Settings.h"
#include "app/SettingsFile.h"

#include <array>
#include <cstddef>
#include <functional>
#include <QString>
#include <QStringList>

// What the settings dialog "初期設定" shows and what its OK stores: the settings record turned
// into the dialog's field values and back, without any widget.
namespace morv {

// The folder a blank folder field shows.
enum class DefaultFolder {
    Terminal,     // the terminal's folder inside the default Wine prefix
    TerminalBets, // its "Pbet/" folder
    Archives,     // "Keiba/Lzh/" in the home folder
    JvanData,     // "Jvan" beside the program
    KolData,      // "Kol" beside the program
};

// A folder field: its frame caption, the prompt of its "参照" button, the setting it edits and
// the folder it shows while that setting is blank.
struct SettingsFolderField {
    const char16_t* caption;
    const char16_t* browsePrompt;
    QString Settings::*setting;
    DefaultFolder fallback;
};

// A spending cap's field: its caption and the setting it edits.
struct SettingsCapField {
    const char16_t* caption;
    qint64 Settings::*setting;
};

// A check box or a wait list and the setting it edits; a wait list without caption is hidden.
struct SettingsIntField {
    const char16_t* caption;
    int16_t Settings::*setting;
};

inline constexpr std::size_t kSettingsFolderCount = 7;
inline constexpr std::size_t kSettingsWaitCount = 8;
inline constexpr std::size_t kSettingsOptionCount = 9;
inline constexpr std::size_t kSettingsCapCount = 2;

// The seven folder fields in dialog order: three terminal folders, then four race-data folders.
const std::array<SettingsFolderField, kSettingsFolderCount>& settingsFolderFields();
// The eight wait lists, WaitA to WaitH.
const std::array<SettingsIntField, kSettingsWaitCount>& settingsWaitFields();
// The nine option check boxes in dialog order.
const std::array<SettingsIntField, kSettingsOptionCount>& settingsOptionFields();
// The caption of the options tab's frame of the caps, and the two caps in dialog order.
inline const QString kSettingsCapFrame = QStringLiteral("購入上限額");
const std::array<SettingsCapField, kSettingsCapCount>& settingsCapFields();
// The entries of every wait list: "０" to "９", the position being the wait.
QStringList waitListEntries();

// Where the program looks for things when no folder is set: the user's home folder and the
// program's own folder, each ending in "/".
struct FolderDefaults {
    QString home;
    QString programDir;
};

// The folder of `kind` for these home and program folders. The data folders have no final "/":
// OK adds it.
QString defaultFolder(DefaultFolder kind, const FolderDefaults& defaults);

// The dialog's contents.
struct SettingsFormValues {
    std::array<QString, kSettingsFolderCount> folders;
    QString patNum;
    QString passWord;
    bool autoPass = false;
    std::array<int, kSettingsWaitCount> waits{}; // the lists' positions, 0 to 9
    std::array<bool, kSettingsOptionCount> options{};
    std::array<qint64, kSettingsCapCount> caps{}; // yen
};

// The contents on opening: each folder or its default when blank, each wait when it is 1 to 9
// (else 0), the number and PIN as held, the check boxes as set.
SettingsFormValues settingsFormValues(const Settings& settings, const FolderDefaults& defaults);

// The subscriber number "自動読込" shows: the one in the terminal's number file of the folder
// the terminal field names; empty when it cannot be read.
QString autoReadPatNumber(const QString& patFolderField);

// The question asked on OK for a folder that does not exist.
QString folderMissingQuestion(const QString& folder);

// Answers the question of folderMissingQuestion(); true for Yes.
using AskYesNo = std::function<bool(const QString& question)>;

// OK: stores the folders (asking to create each missing one; No stores no folder), a non-empty
// number and PIN, the waits, the check boxes and the caps (held between 100 yen and kMostCapYen),
// rewrites the settings file and refreshes the current terminal, odds and bet folders. The result
// tells whether the file was written.
SettingsFileResult confirmSettingsForm(const SettingsFormValues& form, Settings& settings,
                                       CurrentFolders& currentFolders, const QString& iniPath,
                                       const AskYesNo& askCreate);

} // namespace morv
