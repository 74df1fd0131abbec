#include "views/FrmOdds.h"
#include "app/AppContext.h"
#include "KolRecordWriter.h"
#include "PlausibleDayFiles.h"
#include "PlausibleRace.h"
#include "views/FrmNinki.h"
#include "views/FrmUma.h"
#include "views/GridView.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

using namespace morv;
using namespace morv::gui;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// The odds window on a 中山 meeting day of twelve races.
class FrmOddsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PatMeetingDay day = meetingDay(u"中山", 8);
        day.date = QDate(2024, 1, 6);
        day.meetingNumber = 5;
        const QString folder = dir.path() + u"/pat/"_s;
        races = writePlausibleMeetingDay(folder, u'a', folder, day);
        context.settings.PatDir = folder;
        context.settings.OddsDir = folder;
        context.settings.Money = u"300"_s;
        context.meetingTable = ReadMeetingInfo(folder);
        window = FrmOdds::open(context, nullptr);
    }
    void TearDown() override { delete window.data(); }

    GridView* raceGrid() const { return window->findChild<GridView*>(u"MSFlexGrid1"_s); }
    QToolButton* child(const QString& name) const { return window->findChild<QToolButton*>(name); }

    QTemporaryDir dir;
    std::vector<PatRace> races;
    AppContext context;
    QPointer<FrmOdds> window;
};

TEST_F(FrmOddsTest, OneWindowShowsTheChosenRaceAsItsModelHasIt) {
    EXPECT_EQ(FrmOdds::open(context, nullptr), window.data());
    EXPECT_EQ(window->findChild<QComboBox*>(u"Combo1"_s)->count(), 2);
    EXPECT_FALSE(child(u"Option1_10"_s)->isEnabled());
    EXPECT_FALSE(child(u"Command1_3"_s)->isEnabled());

    window->spinVenue(1); // from 開催馬場 down to the first meeting day
    EXPECT_EQ(window->model().venueIndex(), 1);
    EXPECT_TRUE(child(u"Option1_10"_s)->isEnabled());
    window->chooseRace(11);
    EXPECT_TRUE(child(u"Command1_3"_s)->isEnabled());
    EXPECT_EQ(window->windowTitle(), window->model().caption);
    const int n = races.at(10).runnerCount();
    ASSERT_EQ(raceGrid()->rowCount(), n + 1);
    EXPECT_EQ(raceGrid()->cellText(0, OddsColWin), u"単勝");
    EXPECT_EQ(raceGrid()->cellText(n, OddsColHorse), QString::number(n));
    EXPECT_EQ(raceGrid()->cellText(3, OddsColName), window->model().raceGrid.text(3, OddsColName));
}

TEST_F(FrmOddsTest, MarkedOddsGoToTheNoteBetTextAndClosingKeepsThePosition) {
    window->chooseVenue(1);
    window->chooseRace(11);
    window->pressCell(2, OddsColWin, Qt::LeftButton, {});
    EXPECT_EQ(raceGrid()->cellBackground(2, OddsColWin), QColor(0, 255, 255));
    window->addBetLines();
    EXPECT_TRUE(context.noteBet.text.contains(u" 11R 単勝     2"_s))
        << context.noteBet.text.toStdString();
    EXPECT_TRUE(context.noteBet.text.contains(u"    300\r\n"_s));
    EXPECT_EQ(raceGrid()->cellBackground(2, OddsColWin), QColor(Qt::white));

    window->move(150, 90);
    window->close();
    EXPECT_EQ(context.settings.frmOddsLeft, 150 * 15);
    EXPECT_EQ(context.settings.frmOddsTop, 90 * 15);
}

TEST_F(FrmOddsTest, ChoosingAnotherVenueClearsTheRace) {
    window->chooseVenue(1);
    window->chooseRace(5);
    window->chooseVenue(0);
    EXPECT_EQ(raceGrid()->rowCount(), 1);
    EXPECT_FALSE(child(u"Option1_4"_s)->isEnabled());
    EXPECT_FALSE(child(u"Command1_3"_s)->isEnabled());
}

TEST_F(FrmOddsTest, TheMatrixFollowsItsMenusAndClosesWithTheRace) {
    window->chooseVenue(1);
    window->chooseRace(11);
    const int n = races.at(10).runnerCount();
    window->runButton(1); // 馬
    QPointer<FrmUma> matrix = window->matrixWindow();
    ASSERT_TRUE(matrix);
    EXPECT_TRUE(matrix->isVisible());
    EXPECT_EQ(matrix->model().kind(), MatrixKind::Quinella);
    EXPECT_EQ(matrix->findChild<GridView*>(u"MSFlexGrid1"_s)->rowCount(), n + 1);

    matrix->chooseKindItem(3); // ﾜｲﾄﾞL
    EXPECT_EQ(window->model().matrixKind, MatrixKind::WideLow);
    matrix->chooseOrderItem(1); // 単勝人気
    EXPECT_EQ(context.settings.UmaOdds, 1);
    EXPECT_EQ(matrix->model().order(), MatrixOrder::WinPopularity);
    EXPECT_EQ(matrix->model().grid.text(0, 1),
              QString::number(favouriteOrder(races.at(10)).front()));

    window->chooseRace(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(matrix);
}

TEST_F(FrmOddsTest, ListsOpenFromTheOddsMenuAndTakeTheBoxSelection) {
    window->chooseVenue(1);
    window->chooseRace(11);
    window->pressCell(3, OddsColName, Qt::LeftButton, {});
    window->showList(NinkiList::Wheel);
    QPointer<FrmNinki> list = window->listWindow();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->model().shownList(), NinkiList::Wheel);
    EXPECT_EQ(list->model().axis(), 3);

    for (int row : {1, 2, 5, 6})
        window->pressCell(row, OddsColHorse, Qt::LeftButton, {});
    window->showList(NinkiList::Box);
    EXPECT_EQ(list->model().shownList(), NinkiList::Box);
    EXPECT_EQ(list->model().grid.rowCount(), 1 + 10); // the ten pairs of horses 1, 2, 3, 5 and 6
    EXPECT_NE(raceGrid()->cellBackground(1, OddsColHorse), QColor(255, 255, 0));

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(list);
}

} // namespace

// KOLオッズ: the venue list of the KOL odds days, and the odds window, the matrix and the lists
// from the KOL odds.
TEST_F(FrmOddsTest, TheKolSourceShowsTheKolOddsEverywhere) {
    const QString kolDir = dir.path() + u"/kol/"_s;
    ASSERT_TRUE(QDir().mkpath(kolDir));
    KolOdds odds;
    odds.runners = u"10"_s;
    for (std::size_t h = 0; h < 10; ++h)
        odds.win[h] = QString::number(30 + 10 * int(h));
    for (int a = 1; a < 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            odds.pair(a, b) = QString::number(100 + 10 * a + b);
    QFile file(kolDir + u"東京20020105.ods"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kolOddsRecord(odds));
    file.close();
    context.settings.KolDir = kolDir;

    window->chooseOddsSource(1);
    EXPECT_EQ(context.settings.OddsType, 1);
    const auto* venues = window->findChild<QComboBox*>(u"Combo1"_s);
    ASSERT_EQ(venues->count(), 2);
    EXPECT_EQ(venues->itemText(1), u"東京20020105"_s);
    window->chooseVenue(1);
    EXPECT_TRUE(child(u"Option1_0"_s)->isEnabled());
    EXPECT_FALSE(child(u"Option1_1"_s)->isEnabled());
    window->chooseRace(1);
    ASSERT_EQ(raceGrid()->rowCount(), 11);
    EXPECT_EQ(raceGrid()->cellText(2, OddsColWin), u"4.0"_s);
    EXPECT_EQ(raceGrid()->cellText(0, OddsColBody), u"本紙"_s);
    // The KOL odds have neither results nor votes: the menu items are off as the buttons are.
    int resultVoteItems = 0;
    for (const QAction* action : window->findChildren<QAction*>())
        if (action->text() == u"成績"_s || action->text() == u"勝馬投票券"_s) {
            ++resultVoteItems;
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        }
    EXPECT_EQ(resultVoteItems, 2);

    window->showMatrix(MatrixKind::Quinella);
    ASSERT_NE(window->matrixWindow(), nullptr);
    EXPECT_EQ(window->matrixWindow()->model().grid.text(1, 2), u"11.2"_s);
    window->showList(NinkiList::Popularity);
    ASSERT_NE(window->listWindow(), nullptr);
    EXPECT_EQ(window->listWindow()->model().grid.rowCount(), 46);

    window->chooseOddsSource(0);
    EXPECT_EQ(context.settings.OddsType, 0);
    EXPECT_EQ(venues->itemText(1), context.meetingTable.meetings.front().name);
}
