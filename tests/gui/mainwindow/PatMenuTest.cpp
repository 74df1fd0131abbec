#include "app/PatSession.h"
#include "bets/MainStatusBar.h"
#include "MainWindowFixture.h"
#include "pat/PatTerminal.h"

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;

namespace {

class PatMenuTest : public MainWindowTest {
  protected:
    PatMenuTest() {
        settings.PatNum = QStringLiteral("12345678");
        settings.PassWord = QStringLiteral("1234");
    }

    void scriptTerminal() { ::morv::gui::test::scriptTerminal(desktop.windows); }

    QStringList sent() const { return desktop.windows.sentKeys(); }
};

} // namespace

TEST_F(PatMenuTest, StartLogsInReadsTheMeetingsAndQuitsWhenPatEndSendIsOn) {
    settings.PatEndSend = 1;
    start();
    // Only the terminal's files tell the meetings: one is left after the start.
    QFile::remove(settings.PatDir + QStringLiteral("Uy-b.jra"));
    QFile::remove(settings.PatDir + QStringLiteral("Uy-c.jra"));
    scriptTerminal();
    action(MainCommand::PatStart)->trigger();

    EXPECT_EQ(sent(), QStringList({QStringLiteral("********"), QStringLiteral("{TAB}"),
                                   QStringLiteral("****"), QStringLiteral("{TAB}{ENTER}"),
                                   QStringLiteral("{ENTER}"), QStringLiteral("{ENTER}"),
                                   QStringLiteral("%FX"), QStringLiteral("y")}));
    EXPECT_TRUE(desktop.prompt.messages.isEmpty())
        << desktop.prompt.messages.join(u' ').toStdString();
    EXPECT_EQ(window->statusPanels()->panelTexts().size(), 5);
    EXPECT_EQ(program->context().meetingTable.meetings.size(), 1u);
}

TEST_F(PatMenuTest, StartOnlyNeverQuits) {
    settings.PatEndSend = 1;
    start();
    scriptTerminal();
    action(MainCommand::PatStartOnly)->trigger();
    EXPECT_FALSE(sent().contains(QStringLiteral("%FX")));
    EXPECT_TRUE(desktop.windows.windows().contains(kPatMainTitle));

    action(MainCommand::PatClose)->trigger();
    EXPECT_EQ(sent().mid(sent().size() - 2),
              QStringList({QStringLiteral("%FX"), QStringLiteral("y")}));
}

TEST_F(PatMenuTest, AWrongNumberStartsNothing) {
    settings.PassWord = QStringLiteral("123");
    start();
    for (MainCommand c :
         {MainCommand::PatStart, MainCommand::PatVotingData, MainCommand::PatStartOnly})
        action(c)->trigger();
    EXPECT_EQ(desktop.prompt.messages, QStringList(3, QStringLiteral("ＰＡＴの番号が不正です")));
    EXPECT_TRUE(desktop.windows.record().empty());
}

TEST_F(PatMenuTest, WithoutADesktopThePatCommandsSaySo) {
    start(OtherWindows::None);
    action(MainCommand::PatStart)->trigger();
    action(MainCommand::PatClose)->trigger();
    EXPECT_EQ(desktop.prompt.messages, QStringList(2, kNoDesktopMessage));
}

TEST_F(PatMenuTest, TestModeItemsSwitchTheModeTheirMarksAndThePanel) {
    start();
    QAction* without = action(MainCommand::TestWithoutVotingData);
    QAction* automatic = action(MainCommand::TestAutoVotingData);
    PatTestMode& mode = program->patSession()->testMode();
    const auto panel = [&] { return window->statusPanels()->panelTexts().front(); };

    window->model().requestStop();
    without->trigger();
    EXPECT_FALSE(window->model().stopRequested());
    EXPECT_TRUE(mode.on && mode.withoutVotingData);
    EXPECT_TRUE(without->isChecked());
    EXPECT_FALSE(automatic->isChecked());
    EXPECT_EQ(panel(), u"テストモード");

    automatic->trigger();
    EXPECT_TRUE(mode.on && !mode.withoutVotingData);
    EXPECT_FALSE(without->isChecked());
    EXPECT_TRUE(automatic->isChecked());

    automatic->trigger(); // a checked item switches test mode off
    EXPECT_FALSE(mode.on);
    EXPECT_FALSE(automatic->isChecked());
    EXPECT_EQ(panel(), u"送出モード");

    without->trigger();
    action(MainCommand::TestOff)->trigger();
    EXPECT_FALSE(mode.on);
    EXPECT_FALSE(without->isChecked());
    EXPECT_EQ(panel(), u"送出モード");
}
