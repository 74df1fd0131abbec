#include "app/SettingsForm.h"
#include "app/FolderField.h"
#include "pat/PatNumberFile.h"
#include "TextStreaming.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace morv;
using namespace Qt::StringLiterals;

namespace {

// Each option check box by caption, with the setting it must edit.
struct OptionCase {
    const char16_t* caption;
    int16_t Settings::*setting;
};
const OptionCase kOptions[] = {
    {u"BETﾌｧｲﾙの自動読込", &Settings::ReadFile},
    {u"買目ｵｯｽﾞの自動取込", &Settings::OddsInput},
    {u"起動時にPATも起動", &Settings::PatKido},
    {u"終了時にPATも閉じる", &Settings::PatEnd},
    {u"送出時にPATを再起動しない", &Settings::PatSaiKido},
    {u"強制投票後にPATを終了する", &Settings::PatEndSend},
    {u"送出後にソフトを終了する", &Settings::SoftEnd},
    {u"Windows2000 ｴﾗｰ回避", &Settings::WinNtErr},
    {u"特殊キー管理", &Settings::KeyLock},
};

std::size_t optionIndex(const char16_t* caption) {
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i)
        if (QStringView(settingsOptionFields()[i].caption) == QStringView(caption))
            return i;
    ADD_FAILURE() << "no check box " << QString::fromUtf16(caption).toStdString();
    return 0;
}

// A home folder, a program folder and a settings file path inside one temporary folder. The
// folder settings name existing folders unless a test says otherwise.
class SettingsFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + u'/';
        defaults = {root + u"home"_s, root + u"prog/"_s};
        for (std::size_t i = 0; i < kSettingsFolderCount; ++i) {
            const QString folder = root + u"dir%1/"_s.arg(i);
            ASSERT_TRUE(QDir().mkpath(folder));
            settings.*settingsFolderFields()[i].setting = folder;
        }
        settings.WarsDir = root + u"wars/"_s;
        settings.PatNum = u"12345678"_s;
        settings.PassWord = u"4321"_s;
        current = CurrentFolders::from(settings);
    }

    QString iniPath() const { return root + u"Morv.ini"_s; }

    // OK with `form`, answering every question with `yes` and keeping the questions asked.
    SettingsFileResult confirm(const SettingsFormValues& form, bool yes = true) {
        return confirmSettingsForm(form, settings, current, iniPath(), [&](const QString& q) {
            questions.append(q);
            return yes;
        });
    }

    QTemporaryDir dir;
    QString root;
    FolderDefaults defaults;
    Settings settings;
    CurrentFolders current;
    QStringList questions;
};

} // namespace

TEST_F(SettingsFormTest, BlankFolderSettingsShowTheirDefaults) {
    for (std::size_t i = 0; i < kSettingsFolderCount; ++i)
        settings.*settingsFolderFields()[i].setting = i % 2 == 0 ? QString() : u"  "_s;
    const QString wine = root + u"home/.wine/drive_c/Program Files/Pat98/"_s;
    const QString expected[] = {
        wine,
        wine,
        wine + u"Pbet/"_s,
        root + u"home/Keiba/Lzh/"_s,
        root + u"prog/Jvan"_s,
        root + u"home/Keiba/Lzh/"_s,
        root + u"prog/Kol"_s,
    };
    const SettingsFormValues form = settingsFormValues(settings, defaults);
    for (std::size_t i = 0; i < kSettingsFolderCount; ++i)
        EXPECT_EQ(form.folders[i], expected[i]) << "field " << i;

    settings.BetDir = u"/bets/"_s;
    EXPECT_EQ(settingsFormValues(settings, defaults).folders[2], u"/bets/");
}

TEST_F(SettingsFormTest, WaitListsShowOneToNineAndZeroForAnythingElse) {
    const std::pair<int16_t, int> cases[] = {{0, 0}, {1, 1}, {9, 9}, {10, 0}, {-1, 0}};
    for (const auto& [wait, position] : cases) {
        settings.WaitA = wait;
        settings.WaitH = wait;
        const SettingsFormValues form = settingsFormValues(settings, defaults);
        EXPECT_EQ(form.waits[0], position) << wait;
        EXPECT_EQ(form.waits[7], position) << wait;
    }
    EXPECT_EQ(waitListEntries(), (QStringList{u"０"_s, u"１"_s, u"２"_s, u"３"_s, u"４"_s, u"５"_s,
                                              u"６"_s, u"７"_s, u"８"_s, u"９"_s}));
}

TEST_F(SettingsFormTest, EachCheckBoxShowsAndStoresItsOwnOption) {
    for (const OptionCase& option : kOptions) {
        Settings one = settings;
        for (const OptionCase& other : kOptions)
            one.*other.setting = 0;
        one.*option.setting = 1;
        SettingsFormValues form = settingsFormValues(one, defaults);
        const std::size_t index = optionIndex(option.caption);
        for (std::size_t i = 0; i < kSettingsOptionCount; ++i)
            EXPECT_EQ(form.options[i], i == index) << QString::fromUtf16(option.caption);

        // Ticked alone on OK, it sets its option and clears the others.
        for (const OptionCase& other : kOptions)
            settings.*other.setting = 1;
        form.options.fill(false);
        form.options[index] = true;
        confirm(form);
        for (const OptionCase& other : kOptions)
            EXPECT_EQ(settings.*other.setting, other.setting == option.setting ? 1 : 0)
                << QString::fromUtf16(option.caption) << " / " << QString::fromUtf16(other.caption);
    }
}

TEST_F(SettingsFormTest, OkStoresTheFieldsWritesTheFileAndRefreshesTheCurrentFolders) {
    SettingsFormValues form = settingsFormValues(settings, defaults);
    ASSERT_TRUE(QDir().mkpath(root + u"newpat"_s));
    form.folders[0] = u"  "_s + root + u"newpat  "_s; // trimmed, "/" added
    form.folders[1] = root + u"odds/deep/er"_s;       // missing: created on Yes
    form.patNum = u"87654321"_s;
    form.passWord = u"12"_s; // no length check here
    form.autoPass = true;
    form.waits = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(form.caps, (std::array<qint64, 2>{kDefaultSendCapYen, kDefaultDayCapYen}));
    form.caps = {50000, 50};
    const QString warsBefore = current.WarsDir;

    ASSERT_TRUE(confirm(form).ok);

    EXPECT_EQ(settings.PatDir, root + u"newpat/"_s);
    EXPECT_EQ(settings.OddsDir, root + u"odds/deep/er/"_s);
    EXPECT_TRUE(QFileInfo(root + u"odds/deep/er"_s).isDir());
    EXPECT_EQ(questions, QStringList{folderMissingQuestion(root + u"odds/deep/er/"_s)});
    EXPECT_EQ(settings.PatNum, u"87654321");
    EXPECT_EQ(settings.PassWord, u"12");
    EXPECT_EQ(settings.AutoPass, 1);
    EXPECT_EQ(settings.WaitA, 1);
    EXPECT_EQ(settings.WaitH, 8);

    EXPECT_EQ(current.PatDir, settings.PatDir);
    EXPECT_EQ(current.OddsDir, settings.OddsDir);
    EXPECT_EQ(current.BetDir, settings.BetDir);
    EXPECT_EQ(current.WarsDir, warsBefore);

    Settings reread;
    ASSERT_TRUE(LoadSettings(reread, iniPath()).ok);
    EXPECT_EQ(reread.PatDir, settings.PatDir);
    EXPECT_EQ(reread.OddsDir, settings.OddsDir);
    EXPECT_EQ(reread.WaitF, 6);
    EXPECT_EQ(reread.AutoPass, 1);
    EXPECT_EQ(reread.SendCap, 50000);
    EXPECT_EQ(reread.DayCap, 100); // held at the smallest bet
}

TEST_F(SettingsFormTest, MissingFolderAnsweredNoAndBlankFieldsStoreNoFolder) {
    SettingsFormValues form = settingsFormValues(settings, defaults);
    form.folders[2] = root + u"nowhere"_s;
    form.folders[3] = u"/"_s;
    form.folders[4] = u" "_s;

    ASSERT_TRUE(confirm(form, false).ok);

    EXPECT_EQ(questions, QStringList{folderMissingQuestion(root + u"nowhere/"_s)});
    EXPECT_FALSE(QFileInfo::exists(root + u"nowhere"_s));
    EXPECT_EQ(settings.BetDir, u"");
    EXPECT_EQ(settings.JvanLhaDir, u"");
    EXPECT_EQ(settings.JvanDir, u"");
    EXPECT_EQ(current.BetDir, u"");
}

TEST_F(SettingsFormTest, BlankBetFolderStoresItsDefaultAfterAskingToCreateIt) {
    settings.BetDir.clear();
    const SettingsFormValues form = settingsFormValues(settings, defaults);
    const QString bets = root + u"home/.wine/drive_c/Program Files/Pat98/Pbet/"_s;

    ASSERT_TRUE(confirm(form).ok);

    EXPECT_EQ(questions, QStringList{folderMissingQuestion(bets)});
    EXPECT_EQ(settings.BetDir, bets);
    EXPECT_TRUE(QFileInfo(bets).isDir());
}

TEST_F(SettingsFormTest, EmptyNumberAndPinKeepTheStoredOnes) {
    SettingsFormValues form = settingsFormValues(settings, defaults);
    form.patNum.clear();
    form.passWord.clear();
    confirm(form);
    EXPECT_EQ(settings.PatNum, u"12345678");
    EXPECT_EQ(settings.PassWord, u"4321");
}

TEST_F(SettingsFormTest, UnwritableFileIsReportedButTheRecordAndFoldersChangeAllTheSame) {
    SettingsFormValues form = settingsFormValues(settings, defaults);
    form.folders[0] = root + u"dir6/"_s;
    const SettingsFileResult saved =
        confirmSettingsForm(form, settings, current, root + u"no/such/folder/Morv.ini"_s,
                            [](const QString&) { return true; });
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.isEmpty());
    EXPECT_EQ(settings.PatDir, root + u"dir6/"_s);
    EXPECT_EQ(current.PatDir, root + u"dir6/"_s);
}

TEST_F(SettingsFormTest, QuestionNamesTheFolderTwiceOnTwoLines) {
    EXPECT_EQ(folderMissingQuestion(u"/a/b/"_s),
              u"/a/b/フォルダが見つかりません\n/a/b/フォルダを作成しますか");
}

TEST_F(SettingsFormTest, AutoReadTakesTheNumberFromTheTerminalFieldsFolder) {
    const QString pat = root + u"dir0"_s;
    ASSERT_TRUE(writePatNumberFile(pat, u"24681357"));
    EXPECT_EQ(autoReadPatNumber(pat), u"24681357"); // no final "/" in the field
    EXPECT_EQ(autoReadPatNumber(pat + u'/'), u"24681357");
    EXPECT_EQ(autoReadPatNumber(root + u"dir1"_s), u""); // no number file
}

TEST(FolderFieldTest, FieldTextAndBrowseStart) {
    const std::pair<const char16_t*, const char16_t*> fields[] = {
        {u"/a/b", u"/a/b/"}, {u"  /a/b/ ", u"/a/b/"}, {u"/", u""}, {u" / ", u""}, {u"", u""}};
    for (const auto& [text, folder] : fields)
        EXPECT_EQ(folderFromField(QString::fromUtf16(text)), QString::fromUtf16(folder))
            << QString::fromUtf16(text);

    const std::pair<const char16_t*, const char16_t*> starts[] = {
        {u"/a/b/", u"/a/b"}, {u"/a/b", u"/a/b"}, {u"/", u""}, {u"", u""}};
    for (const auto& [setting, start] : starts)
        EXPECT_EQ(browseStartFolder(QString::fromUtf16(setting)), QString::fromUtf16(start));
}
