#include "app/FrmSet.h"
#include "app/SettingsFile.h"
#include "DialogTestSupport.h"
#include "pat/PatNumberFile.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;
using namespace Qt::StringLiterals;

namespace {

// A program whose folder settings name existing folders, except the bet folder, which is blank;
// the home folder is a temporary one too, so the defaults land there.
class FrmSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedHome = qgetenv("HOME");
        qputenv("HOME", (program.root + u"home"_s).toUtf8());
        Settings& s = program.context.settings;
        int n = 0;
        for (QString* folder : {&s.PatDir, &s.OddsDir, &s.JvanLhaDir, &s.JvanDir, &s.KolLhaDir,
                                &s.KolDir, &s.WarsDir}) {
            *folder = program.root + u"f%1/"_s.arg(++n);
            ASSERT_TRUE(QDir().mkpath(*folder));
        }
        s.PatNum = u"12345678"_s;
        s.PassWord = u"4321"_s;
        s.WaitC = 3;
        program.context.currentFolders = CurrentFolders::from(s);
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    template <typename T> T* child(FrmSet& dialog, const QString& name) {
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // Changes a folder, the PIN, a wait and an option as a user would.
    void editFields(FrmSet& dialog) {
        child<QLineEdit>(dialog, u"txtFolder0"_s)->setText(program.root + u"newpat"_s);
        child<QLineEdit>(dialog, u"txtPassWord"_s)->setText(u"9876"_s);
        child<QComboBox>(dialog, u"cboWait2"_s)->setCurrentIndex(7);
        child<QCheckBox>(dialog, u"chkOption6"_s)->setChecked(true); // 送出後にソフトを終了する
        child<QSpinBox>(dialog, u"spnCap0"_s)->setValue(50000); // 1回の送出
    }

    QString iniPath() const { return program.root + u"Morv.ini"_s; }
    QString defaultBets() const {
        return program.root + u"home/.wine/drive_c/Program Files/Pat98/Pbet/"_s;
    }

    TemporaryProgram program;
    ScriptedFolderChooser chooser;
    RecordingPrompt prompt;
    QByteArray savedHome;
};

} // namespace

TEST_F(FrmSetTest, OkWritesTheSettingsFileAndRefreshesTheCurrentFolders) {
    prompt.answer = true; // create the missing folders
    FrmSet dialog(program.context, chooser, prompt, nullptr);
    EXPECT_EQ(child<QLineEdit>(dialog, u"txtFolder2"_s)->text(), defaultBets());
    editFields(dialog);

    child<QPushButton>(dialog, u"cmdOK"_s)->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Both missing folders were offered for creation and made.
    EXPECT_EQ(prompt.questions.size(), 2);
    EXPECT_TRUE(QFileInfo(program.root + u"newpat"_s).isDir());
    EXPECT_TRUE(QFileInfo(defaultBets()).isDir());
    EXPECT_TRUE(prompt.messages.isEmpty());

    Settings written;
    ASSERT_TRUE(LoadSettings(written, iniPath()).ok);
    EXPECT_EQ(written.PatDir, program.root + u"newpat/"_s);
    EXPECT_EQ(written.BetDir, defaultBets());
    EXPECT_EQ(written.PassWord, u"9876");
    EXPECT_EQ(written.PatNum, u"12345678");
    EXPECT_EQ(written.WaitC, 7);
    EXPECT_EQ(written.SoftEnd, 1);
    EXPECT_EQ(written.SendCap, 50000);
    EXPECT_EQ(written.DayCap, kDefaultDayCapYen);

    const CurrentFolders& current = program.context.currentFolders;
    EXPECT_EQ(current.PatDir, program.root + u"newpat/"_s);
    EXPECT_EQ(current.BetDir, defaultBets());
    EXPECT_EQ(program.context.settings.PassWord, u"9876");
}

TEST_F(FrmSetTest, CancelAndTheCloseBoxStoreNothing) {
    const Settings before = program.context.settings;
    for (const bool closeBox : {false, true}) {
        FrmSet dialog(program.context, chooser, prompt, nullptr);
        dialog.show();
        editFields(dialog);
        if (closeBox)
            dialog.close();
        else
            child<QPushButton>(dialog, u"cmdCancel"_s)->click();

        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        const Settings& now = program.context.settings;
        EXPECT_EQ(now.PatDir, before.PatDir);
        EXPECT_EQ(now.BetDir, u"");
        EXPECT_EQ(now.PassWord, u"4321");
        EXPECT_EQ(now.WaitC, 3);
        EXPECT_EQ(now.SoftEnd, 0);
        EXPECT_EQ(program.context.currentFolders.PatDir, before.PatDir);
        EXPECT_FALSE(QFileInfo::exists(iniPath()));
        EXPECT_FALSE(QFileInfo::exists(program.root + u"newpat"_s));
        EXPECT_TRUE(prompt.questions.isEmpty());
    }
}

TEST_F(FrmSetTest, BrowseStartsAtTheStoredFolderAndCancelKeepsTheField) {
    FrmSet dialog(program.context, chooser, prompt, nullptr);
    QLineEdit* odds = child<QLineEdit>(dialog, u"txtFolder1"_s);
    odds->setText(u"/typed"_s);
    chooser.answers = {u"/chosen/"_s, QString()};

    child<QPushButton>(dialog, u"cmdBrowse1"_s)->click();
    EXPECT_EQ(odds->text(), u"/chosen/");
    child<QPushButton>(dialog, u"cmdBrowse1"_s)->click();
    EXPECT_EQ(odds->text(), u"/chosen/");

    ASSERT_EQ(chooser.asked.size(), 2u);
    EXPECT_EQ(chooser.asked[0].first, u"ＰＡＴオッズフォルダを選択してください。");
    EXPECT_EQ(chooser.asked[0].second, program.context.settings.OddsDir.chopped(1));
}

TEST_F(FrmSetTest, PinIsMaskedAndAutoReadFillsTheNumberFromTheTerminalField) {
    FrmSet dialog(program.context, chooser, prompt, nullptr);
    QLineEdit* pin = child<QLineEdit>(dialog, u"txtPassWord"_s);
    EXPECT_EQ(pin->echoMode(), QLineEdit::Password);
    EXPECT_EQ(pin->displayText(), u"****");

    const QString pat = program.root + u"pat"_s;
    ASSERT_TRUE(QDir().mkpath(pat));
    ASSERT_TRUE(writePatNumberFile(pat, u"24681357"));
    child<QLineEdit>(dialog, u"txtFolder0"_s)->setText(pat);
    QCheckBox* autoPass = child<QCheckBox>(dialog, u"chkAutoPass"_s);
    QLineEdit* number = child<QLineEdit>(dialog, u"txtPatNum"_s);

    autoPass->click();
    EXPECT_EQ(number->text(), u"24681357");
    number->setText(u"11112222"_s);
    autoPass->click(); // unticking changes nothing
    EXPECT_EQ(number->text(), u"11112222");
}

TEST_F(FrmSetTest, FourTabsOpenOnTheFirstAndEverythingFitsTheFixedSize) {
    FrmSet dialog(program.context, chooser, prompt, nullptr);
    auto* tabs = child<QTabWidget>(dialog, u"SSTab1"_s);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions.append(tabs->tabText(i));
    EXPECT_EQ(captions, (QStringList{u"PATﾌｫﾙﾀﾞ"_s, u"ﾃﾞｰﾀﾌｫﾙﾀﾞ"_s, u"PATｳｪｲﾄ"_s, u"ｵﾌﾟｼｮﾝ"_s}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), u"初期設定");
    EXPECT_TRUE(dialog.isModal());
    EXPECT_FALSE(child<QComboBox>(dialog, u"cboWait5"_s)->isHidden());
    EXPECT_TRUE(child<QComboBox>(dialog, u"cboWait6"_s)->isHidden());
    EXPECT_TRUE(child<QComboBox>(dialog, u"cboWait7"_s)->isHidden());

    const QSize needed = dialog.layout()->totalMinimumSize();
    EXPECT_LE(needed.width(), dialog.width());
    EXPECT_LE(needed.height(), dialog.height());
}
