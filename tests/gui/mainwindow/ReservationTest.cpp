#include "bets/MainStatusBar.h"
#include "MainWindowFixture.h"

#include <QComboBox>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;

namespace {

class ReservationTest : public MainWindowTest {
  protected:
    ReservationTest() { prepareForSending(); }

    void bets(int count) {
        for (int i = 0; i < count; ++i)
            list().AddBetRow(QStringLiteral("中山８日"), QStringLiteral("11"),
                             QStringLiteral("単勝"), QString::number(1 + i), {},
                             QStringLiteral("100"));
        window->BetListChanged();
    }

    void choose(int day, int time) const {
        window->toolStrip()->dayList()->setCurrentIndex(day);
        window->toolStrip()->timeList()->setCurrentIndex(time);
    }

    // Lets virtual time pass on the terminal's desktop, then runs one tick of the clock.
    void tickAfter(int ms) {
        desktop.terminal.desktop().wait(ms);
        window->reservationTick();
    }

    QString modePanel() const { return window->statusPanels()->panelTexts().front(); }
};

} // namespace

TEST_F(ReservationTest, TheListsOfferTheNextThreeDaysAndTheSeasonsTimes) {
    start(OtherWindows::Terminal);
    const QComboBox* days = window->toolStrip()->dayList();
    const QComboBox* times = window->toolStrip()->timeList();
    ASSERT_EQ(days->count(), 4);
    EXPECT_EQ(days->itemText(0), u"予約日");
    EXPECT_EQ(days->currentIndex(), 0);
    // December is in the season: the early times are there.
    EXPECT_EQ(times->itemText(1), u"１０秒後");
    EXPECT_EQ(times->itemText(2), u" 07:05");
    EXPECT_EQ(times->count(), 2 + 4 + 14);
}

TEST_F(ReservationTest, AReservationNeedsBothListsChosen) {
    start(OtherWindows::Terminal);
    bets(1);
    choose(1, 0);
    action(MainCommand::ReserveSend)->trigger();
    EXPECT_EQ(desktop.prompt.messages, QStringList{QStringLiteral("予約設定エラー")});
    EXPECT_FALSE(window->reservationClock().isActive());
}

TEST_F(ReservationTest, TenSecondsAheadCountsDownThenSendsAndEndsTheProgram) {
    settings.ReadFile = 1;
    start(OtherWindows::Terminal);
    bets(3);
    choose(1, 1);
    action(MainCommand::ReserveSend)->trigger();
    EXPECT_TRUE(window->reservationClock().isActive());
    EXPECT_FALSE(window->watchTimer().isActive());

    tickAfter(1000);
    EXPECT_EQ(modePanel(), u"タイマー待機中 残り 00:00:09");
    // The watch runs again from the first tick on.
    EXPECT_TRUE(window->watchTimer().isActive());

    QFile::remove(programDir + QStringLiteral("Morv.ini"));
    tickAfter(9000);
    EXPECT_EQ(desktop.terminal.submissions(), 1);
    EXPECT_TRUE(list().isEmpty());
    EXPECT_EQ(modePanel(), u"タイマー予約終了");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QFile::exists(programDir + QStringLiteral("Morv.ini")));
}

TEST_F(ReservationTest, InTestModeTheProgramKeepsRunningAfterTheReservedSending) {
    start(OtherWindows::Terminal);
    bets(3);
    action(MainCommand::TestAutoVotingData)->trigger();
    choose(1, 1);
    action(MainCommand::ReserveSend)->trigger();
    tickAfter(10000);
    EXPECT_EQ(desktop.terminal.submissions(), 0);
    EXPECT_EQ(modePanel(), u"テストモード");
    EXPECT_FALSE(window->reservationClock().isActive());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ReservationTest, CancelStopsTheClockAndRestartsTheWatch) {
    settings.ReadFile = 1;
    start(OtherWindows::Terminal);
    bets(1);
    choose(2, 5);
    action(MainCommand::ReserveVotingData)->trigger();
    EXPECT_TRUE(window->reservationClock().isActive());
    action(MainCommand::ReserveCancel)->trigger();
    EXPECT_FALSE(window->reservationClock().isActive());
    EXPECT_TRUE(window->watchTimer().isActive());
    tickAfter(24 * 3600 * 1000);
    EXPECT_EQ(desktop.terminal.submissions(), 0);
}
