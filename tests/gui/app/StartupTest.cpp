#include "app/Application.h"
#include "app/SettingsFile.h"
#include "bets/FrmMain.h"
#include "PatFileWriter.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace morv;
using namespace morv::gui;

namespace {

class RecordingPrompt : public UserPrompt {
  public:
    void inform(const QString&, const QString& text) override { messages.append(text); }
    bool ask(const QString&, const QString& text) override {
        messages.append(text);
        return false;
    }
    QStringList messages;
};

// A program folder with a settings file whose terminal folder holds two meeting days.
class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        programDir = dir.path() + u'/';
        patDir = programDir + QStringLiteral("pat/");
        test::writeMeetingInfo(patDir, u'a', test::meetingDay(u"中山", 8));
        test::writeMeetingInfo(patDir, u'c', test::meetingDay(u"阪神", 4));
        Settings settings;
        settings.PatDir = patDir;
        settings.frmTop = 1500;
        settings.frmLeft = 3000;
        ASSERT_TRUE(SaveSettings(settings, iniPath()).ok);
    }

    QString iniPath() const { return programDir + QStringLiteral("Morv.ini"); }

    Settings savedSettings() const {
        Settings settings;
        EXPECT_TRUE(LoadSettings(settings, iniPath()).ok);
        return settings;
    }

    QTemporaryDir dir;
    QString programDir;
    QString patDir;
    RecordingPrompt prompt;
};

QStringList panelTexts(const FrmMain& window) {
    QStringList texts;
    for (const QLabel* label : window.statusBar()->findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

} // namespace

TEST_F(StartupTest, ShowsTheMainWindowWithTheMeetingsReadFromTheTerminalFolder) {
    Application program(programDir, prompt);
    ASSERT_TRUE(program.Main());
    FrmMain* window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), u"Morv Vantrel");
    EXPECT_EQ(program.context().currentFolders.PatDir, patDir);

    // Mode, version, date, one panel per meeting, totals.
    const QStringList panels = panelTexts(*window);
    ASSERT_EQ(panels.size(), 6);
    EXPECT_EQ(panels[1], u"ver 1.2.6");
    EXPECT_EQ(panels[3], QString::fromUtf16(u"中山８日"));
    EXPECT_EQ(panels[4], QString::fromUtf16(u"阪神４日"));
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(StartupTest, ASecondCopyShowsItsMessageAndWritesNothing) {
    Application first(programDir, prompt);
    ASSERT_TRUE(first.Main());
    const QByteArray before = [&] {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    RecordingPrompt secondPrompt;
    Application second(programDir, secondPrompt);
    EXPECT_FALSE(second.Main());
    EXPECT_EQ(second.mainWindow(), nullptr);
    EXPECT_EQ(secondPrompt.messages, QStringList{QString::fromUtf16(u"実行されています")});

    QFile after(iniPath());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(StartupTest, ExitStoresTheWindowPositionAndWritesTheSettings) {
    Application program(programDir, prompt);
    ASSERT_TRUE(program.Main());
    program.mainWindow()->move(310, 170);
    QCoreApplication::processEvents();
    int top = 0;
    int left = 0;
    ASSERT_TRUE(program.mainWindow()->normalPosition(top, left));

    program.ExitProgram();
    const Settings saved = savedSettings();
    EXPECT_EQ(saved.frmTop, top);
    EXPECT_EQ(saved.frmLeft, left);
    EXPECT_NE(saved.frmLeft, 3000);
    EXPECT_EQ(QFile::permissions(iniPath()) & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST_F(StartupTest, ExitWhileMinimisedKeepsTheStoredPosition) {
    Application program(programDir, prompt);
    ASSERT_TRUE(program.Main());
    program.mainWindow()->move(200, 100);
    program.mainWindow()->setWindowState(Qt::WindowMinimized);

    program.ExitProgram();
    const Settings saved = savedSettings();
    EXPECT_EQ(saved.frmTop, 1500);
    EXPECT_EQ(saved.frmLeft, 3000);
}

TEST_F(StartupTest, WithoutASettingsFileTheProgramStartsAndTheExitCreatesIt) {
    QFile::remove(iniPath());
    Application program(programDir, prompt);
    ASSERT_TRUE(program.Main());
    EXPECT_EQ(program.context().meetingTable.meetings.size(), 0u);
    program.ExitProgram();
    EXPECT_TRUE(QFile::exists(iniPath()));
    EXPECT_EQ(savedSettings().frmNoteWidth, 5670);
}

TEST_F(StartupTest, ClosingTheWindowRunsTheExit) {
    Application program(programDir, prompt);
    ASSERT_TRUE(program.Main());
    QFile::remove(iniPath());
    program.mainWindow()->close();
    EXPECT_TRUE(QFile::exists(iniPath()));
}
