#include "accounts/Ledger.h"
#include "accounts/LedgerSendings.h"
#include "app/PatSession.h"
#include "bets/BetListView.h"
#include "bets/MainStatusBar.h"
#include "MainWindowFixture.h"
#include "sending/SendingMessages.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;

namespace {

class SendingTest : public MainWindowTest {
  protected:
    SendingTest() { prepareForSending(); }

    // `count` sendable win bets on race 11 of 中山 day 8.
    void bets(int count) {
        for (int i = 0; i < count; ++i)
            list().AddBetRow(QStringLiteral("中山８日"), QStringLiteral("11"),
                             QStringLiteral("単勝"), QString::number(1 + i % 16), {},
                             QStringLiteral("100"));
        window->BetListChanged();
    }

    // The sendings the ledger beside the settings file kept.
    std::vector<LedgerSending> keptSendings() const {
        Ledger ledger(LedgerPathBeside(programDir + QStringLiteral("Morv.ini")));
        EXPECT_TRUE(ledger.open()) << ledger.error().toStdString();
        std::vector<LedgerSending> sendings;
        QString error;
        EXPECT_TRUE(ReadLedgerSendings(ledger, sendings, error)) << error.toStdString();
        return sendings;
    }

    QString panel(int index) const { return window->statusPanels()->panelTexts().at(index); }
    void clickStopPanel() const {
        QTest::mouseClick(window->statusPanels()->findChild<QLabel*>(QStringLiteral("Panel2")),
                          Qt::LeftButton);
    }
};

} // namespace

TEST_F(SendingTest, TheBatchSendsUntilTheListIsEmpty) {
    start(OtherWindows::Terminal);
    bets(60);
    button(4)->click();
    EXPECT_EQ(desktop.terminal.submissions(), 2);
    EXPECT_TRUE(list().isEmpty());
    EXPECT_EQ(window->betListView()->topLevelItemCount(), 0);
    EXPECT_EQ(panel(1), u"ver 1.2.6");
    EXPECT_FALSE(button(4)->isEnabled());
    EXPECT_TRUE(desktop.prompt.messages.isEmpty())
        << desktop.prompt.messages.join(u' ').toStdString();

    // The batch is kept in the ledger as one sending with every bet it took.
    const std::vector<LedgerSending> kept = keptSendings();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].kind, u"batch");
    EXPECT_EQ(kept[0].outcome, u"submitted");
    EXPECT_FALSE(kept[0].failed);
    ASSERT_EQ(kept[0].bets.size(), 60u);
    EXPECT_EQ(kept[0].bets[0].race, u"11");
    EXPECT_EQ(kept[0].bets[0].amountYen, 100);
}

TEST_F(SendingTest, AStopClickAnsweredNoIsAskedOnceAndTheBatchGoesOn) {
    start(OtherWindows::Terminal);
    bets(60);
    QStringList shown;
    bool controlsOff = false;
    desktop.prompt.whileShowing = [&] {
        shown.append(panel(1));
        controlsOff = !button(4)->isEnabled() && !window->centralWidget()->isEnabled() &&
                      !action(MainCommand::OpenBetFile)->isEnabled() &&
                      action(MainCommand::TestOff)->isEnabled();
    };
    // The click comes while the batch runs, seen when the sending handles the window's events.
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, window, [&] {
        if (window->model().batchRunning()) {
            clickStopPanel();
            clicker.stop();
        }
    });
    clicker.start(0);
    action(MainCommand::SendBatch)->trigger();

    // No settles the request: the batch goes on, and the question does not come again.
    EXPECT_EQ(desktop.terminal.submissions(), 2);
    EXPECT_TRUE(list().isEmpty());
    EXPECT_EQ(desktop.prompt.questions, QStringList{kStopSendingQuestion});
    EXPECT_EQ(shown.front(), u"送出停止");
    EXPECT_TRUE(controlsOff);
    EXPECT_EQ(panel(1), u"ver 1.2.6");
    EXPECT_TRUE(window->centralWidget()->isEnabled());
    EXPECT_TRUE(action(MainCommand::OpenBetFile)->isEnabled());
}

TEST_F(SendingTest, InTestModeABatchMakesOnePass) {
    start(OtherWindows::Terminal);
    bets(60);
    action(MainCommand::TestAutoVotingData)->trigger();
    button(4)->click();
    EXPECT_EQ(desktop.terminal.submissions(), 0);
    EXPECT_EQ(desktop.prompt.messages, QStringList{kTestModeCheckMessage});
    EXPECT_EQ(list().size(), 60);
}

TEST_F(SendingTest, TheCheckBeforeSendingTellsTheLastProblem) {
    QFile::remove(settings.PatDir + QStringLiteral("PAT98.exe"));
    settings.PatNum = QStringLiteral("1234567");
    start(OtherWindows::Terminal);
    bets(1);
    action(MainCommand::SendVote)->trigger();
    action(MainCommand::SendForced)->trigger();
    button(4)->click();
    EXPECT_EQ(desktop.prompt.messages, QStringList(3, QStringLiteral("ＰＡＴの番号が不正です")));
    EXPECT_TRUE(desktop.terminal.desktop().record().empty());
}

TEST_F(SendingTest, WithoutADesktopSendingSaysSo) {
    start(OtherWindows::None);
    bets(1);
    button(4)->click();
    EXPECT_EQ(desktop.prompt.messages, QStringList{kNoDesktopMessage});
    EXPECT_EQ(list().size(), 1);
}

TEST_F(SendingTest, AForcedVoteSendsOnceAndSoftEndEndsTheProgram) {
    settings.SoftEnd = 1;
    start(OtherWindows::Terminal);
    bets(3);
    QFile::remove(programDir + QStringLiteral("Morv.ini"));
    action(MainCommand::SendForced)->trigger();
    EXPECT_EQ(desktop.terminal.submissions(), 1);
    EXPECT_TRUE(list().isEmpty());
    const std::vector<LedgerSending> kept = keptSendings();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].kind, u"one");
    EXPECT_EQ(kept[0].bets.size(), 3u);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QFile::exists(programDir + QStringLiteral("Morv.ini")));
}

TEST_F(SendingTest, TheCheckMarksTheRowsAndTheTotalsLeaveOutTheRefusedOnes) {
    start();
    bets(2);
    list().AddBetRow(QStringLiteral("札幌"), QStringLiteral("1"), QStringLiteral("単勝"),
                     QStringLiteral("1"), {}, QStringLiteral("500"));
    window->BetListChanged();
    button(6)->click();
    EXPECT_EQ(list().row(0)[ColCheck], u"○");
    EXPECT_EQ(list().row(2)[ColCheck], u"×");
    EXPECT_EQ(window->betListView()->topLevelItem(2)->text(7), u"×");
    EXPECT_EQ(panel(6), QStringLiteral("  2枚 合計     200円"));
}

TEST_F(SendingTest, ASendingForgetsTheRowLoadedForModify) {
    start(OtherWindows::Terminal);
    bets(60);
    list().setSelected(55, true);
    list().clickRow(55);
    action(MainCommand::ModifyRow)->trigger();
    ASSERT_TRUE(window->model().editor().editRow);

    // The first fifty leave the list: row 55 is now another bet, or none at all.
    action(MainCommand::SendForced)->trigger();

    EXPECT_EQ(list().size(), 10);
    EXPECT_FALSE(window->model().editor().editRow);
}

TEST_F(SendingTest, TheCheckShowsWhyAnAmountWasRefused) {
    start(OtherWindows::Terminal);
    bets(2);
    list().setCell(1, ColAmount, QStringLiteral("150"));
    button(6)->click(); // 確認
    EXPECT_EQ(list().row(1)[ColCheck], u"×");
    EXPECT_EQ(panel(0), u"金額が100円単位でない買目は送出できません（2行目）");
}
