// The calendar window on screen: opened from the main window, its list and calendar following
// each other's clicks, its menu's open and import.
#include "racedata/FrmJsch.h"
#include "../mainwindow/MainWindowFixture.h"
#include "../TestDesktop.h"
#include "app/AppContext.h"
#include "app/Twips.h"
#include "JvanRecordWriter.h"
#include "LhaArchiveWriter.h"
#include "QtPrinters.h"
#include "RecordBytes.h"
#include "views/GridView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCalendarWidget>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;
using namespace Qt::StringLiterals;

namespace {

const int kThisYear = QDate::currentDate().year();

morv::test::JvanSchedule special(QDate date, const QString& name, const QString& grade = u" "_s) {
    morv::test::JvanSchedule record;
    record.date = date;
    record.name = name;
    record.grade = grade;
    return record;
}

QByteArray scheduleBytes(const std::vector<morv::test::JvanSchedule>& records) {
    QByteArray bytes;
    for (const morv::test::JvanSchedule& record : records)
        bytes += morv::test::jvanScheduleRecord(record);
    return bytes;
}

// A JRA-VAN folder holding this year's schedule of three races, two of them on one day.
class FrmJschTest : public ::testing::Test {
  protected:
    FrmJschTest() : testDesktop(QDateTime::currentDateTime()) {
        context.settings.JvanDir = dir.path() + u"/jvan/"_s;
        context.settings.JvanLhaDir = dir.path() + u"/lzh/"_s;
        context.settings.frmSchTop = 600;
        context.settings.frmSchLeft = 900;
        morv::test::writeDataFile(context.settings.JvanDir, u"Jra%1.sch"_s.arg(kThisYear),
                                  scheduleBytes(thisYear));
    }
    ~FrmJschTest() override { delete window.data(); }

    FrmJsch* open() {
        window = FrmJsch::open(context, desktop, nullptr);
        return window;
    }
    QString listText(int row, int column) const { return window->list()->cellText(row, column); }
    QStringList fileMenu() const {
        QStringList items;
        for (QAction* action : window->menuBar()->actions().at(0)->menu()->actions())
            items.append(action->isSeparator() ? u"-"_s : action->text());
        return items;
    }
    QAction* fileItem(int index) const {
        return window->menuBar()->actions().at(0)->menu()->actions().at(index);
    }
    // A click on a cell of the list, as the mouse gives it.
    void clickCell(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        GridView* list = window->list();
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    const std::vector<morv::test::JvanSchedule> thisYear = {
        special(QDate(kThisYear, 4, 6), u"大阪杯"_s, u"A"_s),
        special(QDate(kThisYear, 12, 28), u"有馬記念"_s, u"A"_s),
        special(QDate(kThisYear, 12, 28), u"ホープフルＳ"_s, u"A"_s),
    };
    QTemporaryDir dir;
    AppContext context;
    TestDesktop testDesktop;
    Desktop desktop = testDesktop.desktop();
    QPointer<FrmJsch> window;
};

} // namespace

TEST_F(FrmJschTest, OpensOnTodayWithThisYearsScheduleWhereTheSettingsKeepIt) {
    open();
    EXPECT_EQ(FrmJsch::open(context, desktop, nullptr), window.data()); // one window
    EXPECT_EQ(window->windowTitle(), u"中央競馬 重賞カレンダー");
    EXPECT_EQ(window->objectName(), u"frmJsch");
    EXPECT_EQ(fileMenu(), (QStringList{u"開く"_s, u"-"_s, u"解凍"_s}));
    EXPECT_EQ(window->menuBar()->actions().at(0)->text(), u"ﾌｧｲﾙ(&F)");
    EXPECT_EQ(window->calendar()->selectedDate(), QDate::currentDate());
    EXPECT_EQ(window->pos(), QPoint(twipsToPixels(900, window), twipsToPixels(600, window)));
    EXPECT_EQ(window->size(), twipsToPixels(QSize(8430, 5025), window));
    ASSERT_EQ(window->list()->rowCount(), 4);
    EXPECT_EQ(listText(0, 4), u"特別競走名");
    EXPECT_EQ(listText(2, 0), u"%1/12/28"_s.arg(kThisYear % 100, 2, 10, QChar(u'0')));
    EXPECT_EQ(listText(2, 3), u"Ｇ１");
    EXPECT_EQ(window->list()->columnWidth(4), twipsToPixels(3600, window));
    EXPECT_TRUE(testDesktop.prompt.messages.isEmpty());

    window->move(150, 90);
    window->close();
    EXPECT_EQ(context.settings.frmSchLeft, 150 * 15);
    EXPECT_EQ(context.settings.frmSchTop, 90 * 15);
}

TEST_F(FrmJschTest, WithoutThisYearsScheduleTheListIsEmptyAndNothingIsSaid) {
    QFile::remove(context.settings.JvanDir + u"Jra%1.sch"_s.arg(kThisYear));
    open();
    EXPECT_EQ(window->list()->rowCount(), 1);
    EXPECT_TRUE(testDesktop.prompt.messages.isEmpty());
}

TEST_F(FrmJschTest, ADateClickedFindsItsFirstRaceAndARaceClickedShowsItsDate) {
    open();
    window->show();
    QApplication::setActiveWindow(window);
    // The calendar's own click signal, as a click on a day cell gives it.
    emit window->calendar()->clicked(QDate(kThisYear, 12, 28));
    EXPECT_EQ(window->model().selectedRows(), std::vector<int>{2});
    EXPECT_EQ(window->list()->cellBackground(2, 0), QColor(0, 0, 128));
    EXPECT_EQ(window->list()->cellBackground(3, 0), QColor(Qt::white));
    EXPECT_EQ(QApplication::focusWidget(), window->list());

    // A day without races leaves the selection.
    window->clickDate(QDate(kThisYear, 12, 27));
    EXPECT_EQ(window->model().selectedRows(), std::vector<int>{2});

    clickCell(1, 2);
    EXPECT_EQ(window->calendar()->selectedDate(), QDate(kThisYear, 4, 6));
    EXPECT_EQ(window->list()->toolTip(), u"大阪杯");
    EXPECT_EQ(window->model().selectedRows(), std::vector<int>{1});
    clickCell(3, 4, Qt::ControlModifier);
    EXPECT_EQ(window->model().selectedRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(window->list()->toolTip(), u"ホープフルＳ");

    // The header sorts by its column.
    clickCell(0, 4);
    EXPECT_EQ(listText(1, 4), u"ホープフルＳ");
    EXPECT_EQ(listText(2, 4), u"大阪杯");
    EXPECT_EQ(listText(3, 4), u"有馬記念");
}

TEST_F(FrmJschTest, OpenLoadsTheChosenScheduleAndAFileThatCannotBeReadIsNamed) {
    open();
    const QString other = morv::test::writeDataFile(
        dir.path(), u"Jra2002.sch"_s,
        scheduleBytes({special(QDate(2002, 12, 22), u"有馬記念"_s, u"A"_s)}));
    testDesktop.files.path.clear(); // cancelled
    fileItem(0)->trigger();
    EXPECT_EQ(window->list()->rowCount(), 4);
    ASSERT_EQ(testDesktop.files.asked.size(), 1u);
    EXPECT_EQ(testDesktop.files.asked[0].title, u"ファイル解凍");
    EXPECT_EQ(testDesktop.files.asked[0].folder, context.settings.JvanDir);
    EXPECT_EQ(testDesktop.files.asked[0].filters, QStringList{u"年間スケジュール (*.sch)"_s});

    testDesktop.files.path = other;
    fileItem(0)->trigger();
    ASSERT_EQ(window->list()->rowCount(), 2);
    EXPECT_EQ(listText(1, 0), u"02/12/22");

    testDesktop.files.path = dir.path(); // a folder
    fileItem(0)->trigger();
    ASSERT_EQ(testDesktop.prompt.messages.size(), 1);
    EXPECT_TRUE(testDesktop.prompt.messages[0].startsWith(u"Calendar Err "_s));
    EXPECT_TRUE(testDesktop.prompt.messages[0].endsWith(u"is a folder, not a file"_s));
    EXPECT_EQ(window->list()->rowCount(), 2);
}

TEST_F(FrmJschTest, ImportKeepsTheScheduleArchiveInTheDataFolderWithoutReloadingTheList) {
    open();
    const QString archive = dir.path() + u"/lzh/y2002.lzh"_s;
    const QByteArray schedule = scheduleBytes({special(QDate(2002, 12, 22), u"有馬記念"_s)});
    morv::test::writeLhaArchive(archive, {morv::test::lhaFile(u"JracSch1.dat"_s, schedule)});
    testDesktop.files.path = archive;
    fileItem(2)->trigger();
    ASSERT_EQ(testDesktop.files.asked.size(), 1u);
    EXPECT_EQ(testDesktop.files.asked[0].folder, context.settings.JvanLhaDir);
    EXPECT_EQ(testDesktop.files.asked[0].filters.at(0), u"年間スケジュール(y*.lzh)");
    QFile kept(context.settings.JvanDir + u"Jra2002.sch"_s);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), schedule);
    EXPECT_EQ(window->list()->rowCount(), 4);
    EXPECT_TRUE(testDesktop.prompt.messages.isEmpty());
}

TEST_F(MainWindowTest, TheCalendarItemOpensTheCalendarWindow) {
    start();
    action(MainCommand::Calendar)->trigger();
    QPointer<FrmJsch> calendar;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<FrmJsch*>(widget))
            calendar = found;
    ASSERT_FALSE(calendar.isNull());
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->windowTitle(), u"中央競馬 重賞カレンダー");
    delete calendar.data();
}
