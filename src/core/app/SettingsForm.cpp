#include "SettingsForm.h"

#include "app/FileLookup.h"
#include "app/FolderField.h"
#include "app/Folders.h"
#include "pat/PatNumberFile.h"

#include <algorithm>
#include <QFileInfo>

namespace morv {
namespace {

const QString kWinePatFolder = QStringLiteral(".wine/drive_c/Program Files/Pat98/");

} // namespace

const std::array<SettingsFolderField, kSettingsFolderCount>& settingsFolderFields() {
    static const std::array<SettingsFolderField, kSettingsFolderCount> fields{{
        {u"JRA PAT for 98/95", u"ＰＡＴのフォルダを選択してください。", &Settings::PatDir,
         DefaultFolder::Terminal},
        {u"JRA PAT for 98/95 ｵｯｽﾞ保存先", u"ＰＡＴオッズフォルダを選択してください。",
         &Settings::OddsDir, DefaultFolder::Terminal},
        {u"BETﾌｧｲﾙ保存先", u"ベットファイルフォルダを選択してください。", &Settings::BetDir,
         DefaultFolder::TerminalBets},
        {u"Jra-van圧縮ﾌｧｲﾙ", u"Jra-van圧縮ファイルのフォルダを選択してください。",
         &Settings::JvanLhaDir, DefaultFolder::Archives},
        {u"Jra-van保存先", u"Jra-vanファイル保存先を選択してください。", &Settings::JvanDir,
         DefaultFolder::JvanData},
        {u"KOL圧縮ﾌｧｲﾙ", u"ＫＯＬ圧縮ファイルのフォルダを選択してください。", &Settings::KolLhaDir,
         DefaultFolder::Archives},
        {u"KOL保存先", u"ＫＯＬファイル保存先を選択してください。", &Settings::KolDir,
         DefaultFolder::KolData},
    }};
    return fields;
}

const std::array<SettingsIntField, kSettingsWaitCount>& settingsWaitFields() {
    static const std::array<SettingsIntField, kSettingsWaitCount> fields{{
        {u"起動速度", &Settings::WaitA},
        {u"番号入力", &Settings::WaitB},
        {u"買目送出", &Settings::WaitC},
        {u"再起動", &Settings::WaitD},
        {u"監視周期", &Settings::WaitE},
        {u"取消枠確認", &Settings::WaitF},
        {u"", &Settings::WaitG},
        {u"", &Settings::WaitH},
    }};
    return fields;
}

const std::array<SettingsIntField, kSettingsOptionCount>& settingsOptionFields() {
    static const std::array<SettingsIntField, kSettingsOptionCount> fields{{
        {u"BETﾌｧｲﾙの自動読込", &Settings::ReadFile},
        {u"買目ｵｯｽﾞの自動取込", &Settings::OddsInput},
        {u"起動時にPATも起動", &Settings::PatKido},
        {u"終了時にPATも閉じる", &Settings::PatEnd},
        {u"送出時にPATを再起動しない", &Settings::PatSaiKido},
        {u"強制投票後にPATを終了する", &Settings::PatEndSend},
        {u"送出後にソフトを終了する", &Settings::SoftEnd},
        {u"Windows2000 ｴﾗｰ回避", &Settings::WinNtErr},
        {u"特殊キー管理", &Settings::KeyLock},
    }};
    return fields;
}

const std::array<SettingsCapField, kSettingsCapCount>& settingsCapFields() {
    static const std::array<SettingsCapField, kSettingsCapCount> fields{{
        {u"1回の送出", &Settings::SendCap},
        {u"1日の購入", &Settings::DayCap},
    }};
    return fields;
}

QStringList waitListEntries() {
    QStringList entries;
    for (char16_t digit = u'０'; digit <= u'９'; ++digit)
        entries.append(QString(QChar(digit)));
    return entries;
}

QString defaultFolder(DefaultFolder kind, const FolderDefaults& defaults) {
    const QString home = withTrailingSeparator(defaults.home);
    switch (kind) {
    case DefaultFolder::Terminal:
        return home + kWinePatFolder;
    case DefaultFolder::TerminalBets:
        return home + kWinePatFolder + QStringLiteral("Pbet/");
    case DefaultFolder::Archives:
        return home + QStringLiteral("Keiba/Lzh/");
    case DefaultFolder::JvanData:
        return withTrailingSeparator(defaults.programDir) + QStringLiteral("Jvan");
    case DefaultFolder::KolData:
        return withTrailingSeparator(defaults.programDir) + QStringLiteral("Kol");
    }
    return {};
}

SettingsFormValues settingsFormValues(const Settings& settings, const FolderDefaults& defaults) {
    SettingsFormValues form;
    for (std::size_t i = 0; i < kSettingsFolderCount; ++i) {
        const SettingsFolderField& field = settingsFolderFields()[i];
        const QString& folder = settings.*field.setting;
        form.folders[i] =
            folder.trimmed().isEmpty() ? defaultFolder(field.fallback, defaults) : folder;
    }
    form.patNum = settings.PatNum;
    form.passWord = settings.PassWord;
    form.autoPass = settings.AutoPass != 0;
    for (std::size_t i = 0; i < kSettingsWaitCount; ++i) {
        const int wait = settings.*settingsWaitFields()[i].setting;
        form.waits[i] = wait >= 1 && wait <= 9 ? wait : 0;
    }
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i)
        form.options[i] = settings.*settingsOptionFields()[i].setting != 0;
    for (std::size_t i = 0; i < kSettingsCapCount; ++i)
        form.caps[i] = settings.*settingsCapFields()[i].setting;
    return form;
}

QString autoReadPatNumber(const QString& patFolderField) {
    return readPatNumberFile(withTrailingSeparator(patFolderField));
}

QString folderMissingQuestion(const QString& folder) {
    return folder + QStringLiteral("フォルダが見つかりません\n") + folder +
           QStringLiteral("フォルダを作成しますか");
}

SettingsFileResult confirmSettingsForm(const SettingsFormValues& form, Settings& settings,
                                       CurrentFolders& currentFolders, const QString& iniPath,
                                       const AskYesNo& askCreate) {
    for (std::size_t i = 0; i < kSettingsFolderCount; ++i) {
        QString folder = folderFromField(form.folders[i]);
        if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
            if (askCreate(folderMissingQuestion(folder)))
                MakeFolders(folder);
            else
                folder.clear();
        }
        settings.*settingsFolderFields()[i].setting = folder;
    }
    if (!form.patNum.isEmpty())
        settings.PatNum = form.patNum;
    if (!form.passWord.isEmpty())
        settings.PassWord = form.passWord;
    for (std::size_t i = 0; i < kSettingsWaitCount; ++i)
        settings.*settingsWaitFields()[i].setting = int16_t(form.waits[i]);
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i)
        settings.*settingsOptionFields()[i].setting = form.options[i] ? 1 : 0;
    settings.AutoPass = form.autoPass ? 1 : 0;
    for (std::size_t i = 0; i < kSettingsCapCount; ++i)
        settings.*settingsCapFields()[i].setting =
            std::clamp<qint64>(form.caps[i], 100, kMostCapYen);

    const SettingsFileResult saved = SaveSettings(settings, iniPath);
    currentFolders.PatDir = settings.PatDir;
    currentFolders.OddsDir = settings.OddsDir;
    currentFolders.BetDir = settings.BetDir;
    return saved;
}

} // namespace morv
