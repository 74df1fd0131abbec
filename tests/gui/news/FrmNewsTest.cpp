// The news window on screen: opened from the main window's Sorbinet, its lists, menus and pop-up
// forwarded to the news model, and multi-line rows drawn as tall as the model says.
#include "news/FrmNews.h"
#include "../mainwindow/MainWindowFixture.h"
#include "../RecordingPrinter.h"
#include "../TestDesktop.h"
#include "app/AppContext.h"
#include "app/Twips.h"
#include "JvanRecordWriter.h"
#include "KolRecordWriter.h"
#include "LhaArchiveWriter.h"
#include "QtPrinters.h"
#include "views/GridView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;
using namespace Qt::StringLiterals;

namespace {

const QDate kDay(2002, 1, 5);

// A JRA-VAN folder holding one meeting day of three races of 18 runners with their horses.
class FrmNewsTest : public ::testing::Test {
  protected:
    FrmNewsTest() : testDesktop(QDateTime(kDay, QTime(10, 0))) {
        context.settings.JvanDir = dir.path() + u"/jvan/"_s;
        context.settings.JvanLhaDir = dir.path() + u"/lzh/"_s;
        morv::test::writeJvanRaceFile(context.settings.JvanDir, u"中山20020105"_s,
                                      morv::test::jvanMeetingDay(kDay, u"06"_s, 3, 18));
        std::vector<morv::test::JvanHorse> horses(3 * 18);
        for (morv::test::JvanHorse& horse : horses)
            horse.pedigree = {u"サンデーサイレンス"_s, u"デモママ"_s, u"ノーザンテースト"_s};
        morv::test::writeJvanHorseFile(context.settings.JvanDir, u"中山20020105"_s, horses);
        desktop.printing = &printer;
    }
    ~FrmNewsTest() override { delete window.data(); }

    FrmNews* open() {
        window = FrmNews::open(context, desktop, nullptr);
        return window;
    }
    QAction* fileItem(const QString& caption) const {
        for (QAction* action : window->menuBar()->actions().at(0)->menu()->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
    QStringList barItems() const {
        QStringList captions;
        for (QAction* action : window->menuBar()->actions())
            captions << action->text();
        return captions;
    }
    static QStringList items(const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    QTemporaryDir dir;
    AppContext context;
    TestDesktop testDesktop;
    RecordingPrinter printer;
    Desktop desktop = testDesktop.desktop();
    QPointer<FrmNews> window;
};

} // namespace

TEST_F(FrmNewsTest, OpensOnTheDayListWithItsMenus) {
    open();
    EXPECT_EQ(window->windowTitle(), u"Sorbinet for Jra-van");
    EXPECT_EQ(items(window->dayList()), (QStringList{u"開催馬場"_s, u"中山20020105"_s}));
    EXPECT_EQ(items(window->raceList()), QStringList{u"発走"_s});
    EXPECT_EQ(window->headerLine()->text(), u"");
    EXPECT_EQ(window->grid()->rowCount(), 1);
    EXPECT_EQ(barItems(), (QStringList{u"ﾌｧｲﾙ(&F)"_s, u"前のレース↑(&B)"_s, u"↓次のレース(&N)"_s,
                                       u"閉じる(&C)"_s}));
    EXPECT_TRUE(fileItem(u"Sorbinet for Jra-van"_s)->isChecked());
    EXPECT_TRUE(fileItem(u"Ravindel for 競馬道OnLine"_s)->isEnabled());
    EXPECT_TRUE(fileItem(u"KOL解凍"_s)->isEnabled());
    EXPECT_TRUE(fileItem(u"Jvan解凍"_s)->isEnabled());
    // Placed at the screen's left edge, below its top, most of its size.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(window->width(), screen.width() * 0.9, 2);
    EXPECT_NEAR(window->height(), screen.height() * 0.8, 2);
}

TEST_F(FrmNewsTest, ShowsTheChosenRaceAndStepsThroughTheRaces) {
    open();
    window->chooseDay(1);
    EXPECT_EQ(items(window->raceList()), (QStringList{u"発走"_s, u"　１"_s, u"　２"_s, u"　３"_s}));
    window->raceList()->setCurrentIndex(2);
    emit window->raceList()->activated(2);
    ASSERT_EQ(window->grid()->rowCount(), 19);
    EXPECT_TRUE(window->headerLine()->text().startsWith(u" 1回中山1日目"_s));
    EXPECT_TRUE(window->grid()->cellText(1, 1).startsWith(u"ｻﾝﾃﾞｰｻｲﾚﾝｽ "_s))
        << window->grid()->cellText(1, 1).toStdString();
    // Runner rows are four text lines high, the header row three.
    EXPECT_EQ(window->grid()->rowHeight(1), twipsToPixels(820, window->grid()));
    EXPECT_EQ(window->grid()->rowHeight(0), twipsToPixels(630, window->grid()));
    EXPECT_EQ(window->grid()->columnWidth(1), twipsToPixels(2400, window->grid()));

    window->nextRace();
    EXPECT_EQ(window->raceList()->currentIndex(), 3);
    window->nextRace();
    EXPECT_EQ(window->raceList()->currentIndex(), 3) << "nothing after the last race";
    window->popUpMenu()->actions().at(0)->trigger(); // ↑前のレース
    EXPECT_EQ(window->raceList()->currentIndex(), 2);
}

TEST_F(FrmNewsTest, ThePopUpAppearsOnlyOverRunnerRows) {
    open();
    window->pressGrid(Qt::RightButton, window->mapToGlobal(QPoint(50, 50)));
    EXPECT_FALSE(window->popUpMenu()->isVisible()) << "the header row alone";
    window->chooseDay(1);
    window->chooseRace(1);
    window->pressGrid(Qt::LeftButton, window->mapToGlobal(QPoint(50, 50)));
    EXPECT_FALSE(window->popUpMenu()->isVisible());
    window->pressGrid(Qt::RightButton, window->mapToGlobal(QPoint(50, 50)));
    EXPECT_TRUE(window->popUpMenu()->isVisible());
    window->popUpMenu()->hide();
}

TEST_F(FrmNewsTest, AnImportListsTheDaysAgainEvenWhenCancelled) {
    open();
    morv::test::writeJvanRaceFile(context.settings.JvanDir, u"京都20020106"_s,
                                  morv::test::jvanMeetingDay(kDay.addDays(1), u"08"_s, 1, 10));
    fileItem(u"Jvan解凍"_s)->trigger(); // the dialog is cancelled
    EXPECT_EQ(items(window->dayList()),
              (QStringList{u"開催馬場"_s, u"中山20020105"_s, u"京都20020106"_s}));

    testDesktop.files.path = context.settings.JvanLhaDir + u"d020112.lzh"_s;
    morv::test::writeLhaArchive(
        testDesktop.files.path,
        {morv::test::lhaFile(u"JracDen1.dat"_s,
                             morv::test::jvanRaceLines(
                                 morv::test::jvanMeetingDay(QDate(2002, 1, 12), u"09"_s, 1, 8)))});
    fileItem(u"Jvan解凍"_s)->trigger();
    EXPECT_EQ(items(window->dayList()).last(), u"阪神20020112");
    EXPECT_TRUE(testDesktop.prompt.messages.isEmpty());
}

TEST_F(FrmNewsTest, TheKolSourceListsItsDaysAndItsImportListsThemAgain) {
    context.settings.KolDir = dir.path() + u"/kol/"_s;
    context.settings.KolLhaDir = dir.path() + u"/kollzh/"_s;
    QDir().mkpath(context.settings.KolDir);
    open();
    fileItem(u"Ravindel for 競馬道OnLine"_s)->trigger();
    EXPECT_EQ(window->windowTitle(), u"Ravindel for 競馬道OnLine");
    EXPECT_EQ(context.settings.NewsType, 1);
    EXPECT_TRUE(fileItem(u"Ravindel for 競馬道OnLine"_s)->isChecked());
    EXPECT_FALSE(fileItem(u"Sorbinet for Jra-van"_s)->isChecked());
    EXPECT_EQ(items(window->dayList()), QStringList{u"開催馬場"_s});
    EXPECT_EQ(window->grid()->cellText(0, 2), u"単勝\r\n複勝\r\n人気")
        << "the wording of the source the window opened on";

    const std::vector<morv::test::KolRace> races = morv::test::kolMeetingDay(kDay, u"05"_s, 2, 8);
    testDesktop.files.path = context.settings.KolLhaDir + u"j020105.lzh"_s;
    morv::test::writeLhaArchive(
        testDesktop.files.path,
        {morv::test::lhaFile(u"kol_den1.kd2"_s, morv::test::kolRaceLines(races)),
         morv::test::lhaFile(u"kol_den2.kd2"_s, morv::test::kolRunnerLines(races)),
         morv::test::lhaFile(u"kol_uma.kd2"_s, morv::test::kolHorseLines(races))});
    fileItem(u"KOL解凍"_s)->trigger();
    ASSERT_EQ(testDesktop.files.asked.size(), 1u);
    EXPECT_EQ(testDesktop.files.asked[0].folder, context.settings.KolLhaDir);
    EXPECT_TRUE(testDesktop.prompt.messages.isEmpty());
    EXPECT_EQ(items(window->dayList()), (QStringList{u"開催馬場"_s, u"中山20020105"_s}));

    window->chooseDay(1);
    EXPECT_EQ(items(window->raceList()), (QStringList{u"発走"_s, u"　１"_s, u"　２"_s}));
    window->chooseRace(2);
    ASSERT_EQ(window->grid()->rowCount(), 9);
    EXPECT_TRUE(window->headerLine()->text().startsWith(u" 1回中山1日目 発走 10:05  "_s))
        << window->headerLine()->text().toStdString();
    EXPECT_TRUE(window->grid()->cellText(8, 1).contains(u"トウカイ８"_s));
}

TEST_F(FrmNewsTest, PrintsTheWindow) {
    open();
    fileItem(u"印刷"_s)->trigger();
    EXPECT_EQ(printer.windows, QStringList{u"frmNews"_s});
}

TEST_F(MainWindowTest, TheSorbinetItemOpensTheNewsWindow) {
    start();
    ASSERT_TRUE(action(MainCommand::News)->isEnabled());
    action(MainCommand::News)->trigger();
    QPointer<FrmNews> news;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<FrmNews*>(widget))
            news = found;
    ASSERT_FALSE(news.isNull());
    EXPECT_TRUE(news->isVisible());
    EXPECT_EQ(news->windowTitle(), u"Sorbinet for Jra-van");
    delete news.data();
}
