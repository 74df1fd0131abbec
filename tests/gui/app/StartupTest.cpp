#include "../../core/accounts/VoteLogFolder.h"
#include "../RecordingPrompt.h"
#include "../TestDesktop.h"
#include "accounts/Ledger.h"
#include "accounts/LedgerImport.h"
#include "app/Application.h"
#include "app/PatSession.h"
#include "app/SettingsFile.h"
#include "bets/FrmMain.h"
#include "pat/PatNumberFile.h"
#include "PatFileWriter.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/stat.h>

using namespace morv;
using namespace morv::gui;
using morv::gui::test::RecordingPrompt;

namespace {

// A program folder with a settings file whose terminal folder holds two meeting days.
class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        programDir = dir.path() + u'/';
        patDir = programDir + QStringLiteral("pat/");
        morv::test::writeMeetingInfo(patDir, u'a', morv::test::meetingDay(u"中山", 8));
        morv::test::writeMeetingInfo(patDir, u'c', morv::test::meetingDay(u"阪神", 4));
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

TEST_F(StartupTest, ExitStoresThePositionOfAnOpenOddsWindow) {
    Application program(programDir, prompt);
    ASSERT_TRUE(program.Main());
    program.mainWindow()->runCommand(MainCommand::OddsViewer);
    QWidget* odds = program.mainWindow()->findChild<QWidget*>(QStringLiteral("frmOdds"));
    ASSERT_NE(odds, nullptr);
    odds->move(40, 60);

    program.ExitProgram();
    const Settings saved = savedSettings();
    EXPECT_EQ(saved.frmOddsLeft, 40 * 15);
    EXPECT_EQ(saved.frmOddsTop, 60 * 15);
}

TEST_F(StartupTest, StartReadsTheVoteLogsIntoTheLedgerOnce) {
    morv::test::PatVoteLog log;
    log.time = QDateTime(QDate(2024, 6, 2), QTime(9, 30));
    log.bets = {morv::test::voteOn(11, 1, 7, 0, 5)};
    morv::test::writeVoteLogAt(patDir, 0, log, log.time);
    {
        Application program(programDir, prompt);
        ASSERT_TRUE(program.Main());
        program.ExitProgram();
    }
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();
    Ledger ledger(programDir + QStringLiteral("Morv.db"));
    ASSERT_TRUE(ledger.open()) << ledger.error().toStdString();
    const LedgerImportResult again = ImportVoteLogs(ledger, {patDir, patDir, MeetingTable()});
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.added.empty()); // the start had read it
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

TEST_F(StartupTest, ASettingsFileThatCannotBeReadIsReportedAndKept) {
    // A pipe in place of the file: reading it would never end.
    QFile::remove(iniPath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(iniPath()).constData(), 0600), 0);
    Application program(programDir, prompt);
    ASSERT_TRUE(program.Main());
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].startsWith(u"設定ファイルを読めません"))
        << prompt.messages[0].toStdString();
    EXPECT_TRUE(prompt.messages[0].contains(u"pipe")) << prompt.messages[0].toStdString();
    // The run goes on with the defaults.
    EXPECT_EQ(program.context().settings.frmNoteWidth, 5670);
    EXPECT_TRUE(program.context().meetingTable.meetings.empty());

    program.ExitProgram();
    EXPECT_FALSE(QFileInfo(iniPath()).isFile());
    EXPECT_EQ(prompt.messages.size(), 1);
}

TEST_F(StartupTest, ATerminalFolderThatCannotBeReadIsReported) {
    Settings settings;
    settings.PatDir = programDir + QStringLiteral("missing/");
    ASSERT_TRUE(SaveSettings(settings, iniPath()).ok);
    Application program(programDir, prompt);
    ASSERT_TRUE(program.Main());
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(settings.PatDir)) << prompt.messages[0].toStdString();
    EXPECT_TRUE(prompt.messages[0].contains(u"no such folder")) << prompt.messages[0].toStdString();
    EXPECT_TRUE(program.context().meetingTable.meetings.empty());
}

TEST_F(StartupTest, ClosingTheWindowRunsTheExit) {
    Application program(programDir, prompt);
    ASSERT_TRUE(program.Main());
    QFile::remove(iniPath());
    program.mainWindow()->close();
    EXPECT_TRUE(QFile::exists(iniPath()));
}

namespace {

// The start-up steps that prepare the terminal, on the test desktop of a Wednesday morning.
class TerminalStartupTest : public StartupTest {
  protected:
    TerminalStartupTest() : desktop(QDateTime(QDate(2024, 12, 18), QTime(10, 0))) {
        settings.PatNum = QStringLiteral("12345678");
        settings.PassWord = QStringLiteral("1234");
    }

    void start(gui::test::OtherWindows windows = gui::test::OtherWindows::Recording) {
        settings.PatDir = patDir;
        ASSERT_TRUE(SaveSettings(settings, iniPath()).ok);
        testDesktop = std::make_unique<Desktop>(desktop.desktop(windows));
        program = std::make_unique<Application>(programDir, *testDesktop);
        ASSERT_TRUE(program->Main());
    }

    QStringList sent() const { return desktop.windows.sentKeys(); }

    Settings settings;
    gui::test::TestDesktop desktop;
    std::unique_ptr<Desktop> testDesktop;
    std::unique_ptr<Application> program;
};

} // namespace

TEST_F(TerminalStartupTest, WithPatKidoTheTerminalIsStartedAndLoggedInBeforeTheWindowShows) {
    settings.PatKido = 1;
    gui::test::scriptTerminal(desktop.windows);
    start();
    EXPECT_EQ(desktop.windows.recordLines().at(1),
              QStringLiteral("start\t") + patDir + QStringLiteral("PAT98.exe"));
    EXPECT_EQ(sent().mid(0, 4),
              QStringList({QStringLiteral("********"), QStringLiteral("{TAB}"),
                           QStringLiteral("****"), QStringLiteral("{TAB}{ENTER}")}));
    EXPECT_TRUE(desktop.windows.windows().contains(kPatMainTitle));
    EXPECT_EQ(program->context().meetingTable.meetings.size(), 2u);
    EXPECT_EQ(panelTexts(*program->mainWindow()).size(), 6);
    EXPECT_TRUE(desktop.prompt.messages.isEmpty());
}

TEST_F(TerminalStartupTest, WithoutPatKidoOnlyTheMeetingTableIsRead) {
    start();
    EXPECT_TRUE(desktop.windows.record().empty());
    EXPECT_EQ(program->context().meetingTable.meetings.size(), 2u);
}

TEST_F(TerminalStartupTest, WithoutADesktopTheStartSaysSoAndReadsTheMeetingTable) {
    settings.PatKido = 1;
    start(gui::test::OtherWindows::None);
    EXPECT_EQ(desktop.prompt.messages, QStringList{kNoDesktopMessage});
    EXPECT_EQ(program->context().meetingTable.meetings.size(), 2u);
    EXPECT_TRUE(program->mainWindow()->isVisible());
}

TEST_F(TerminalStartupTest, AutoPassTakesTheNumberFromTheTerminalsFile) {
    settings.AutoPass = 1;
    ASSERT_TRUE(writePatNumberFile(patDir, u"87654321"));
    start();
    EXPECT_EQ(program->context().settings.PatNum, u"87654321");
    program->ExitProgram();
    program.reset();

    QFile::remove(patDir + kPatNumberFile);
    start();
    EXPECT_TRUE(program->context().settings.PatNum.isEmpty());
}

TEST_F(TerminalStartupTest, ExitQuitsTheTerminalWhenPatEndIsOnAndPutsTheLockKeysBack) {
    settings.KeyLock = 1;
    settings.PatEnd = 1;
    desktop.windows.setLockKeyStateUnrecorded(LockKey::NumLock, true);
    gui::test::scriptTerminal(desktop.windows);
    start();
    // The terminal runs, and the user switched Num Lock off meanwhile.
    desktop.windows.apply(WindowChange::opens(kPatMainTitle));
    desktop.windows.setLockKeyStateUnrecorded(LockKey::NumLock, false);

    program->ExitProgram();
    EXPECT_EQ(sent(), QStringList({QStringLiteral("%FX"), QStringLiteral("y")}));
    EXPECT_FALSE(desktop.windows.windows().contains(kPatMainTitle));
    EXPECT_EQ(desktop.windows.recordLines().back(), u"lock\tNumLock on");
    EXPECT_TRUE(QFile::exists(iniPath()));
}

TEST_F(TerminalStartupTest, WithoutPatEndTheTerminalKeepsRunning) {
    start();
    desktop.windows.apply(WindowChange::opens(kPatMainTitle));
    program->ExitProgram();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(desktop.windows.windows().contains(kPatMainTitle));
}
