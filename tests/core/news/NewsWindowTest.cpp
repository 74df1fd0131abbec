#include "news/NewsWindow.h"
#include "app/Settings.h"
#include "app/Vocabulary.h"
#include "news/NewsGrid.h"

#include "JvanRecordWriter.h"
#include "PlausibleRace.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kStem = u"中山20020105"_s;
const QDate kToday(2002, 1, 5);

// A race of `runners` runners of 中山 2002-01-05.
JvanRace raceOf(int number, int runners) {
    JvanRace race;
    race.race = QString::number(number).rightJustified(2, u'0');
    for (int n = 1; n <= runners; ++n)
        race.runners.push_back(jvanRunner(n, runners));
    return race;
}

// Horse record n is named ウマ and n in full width.
std::vector<JvanHorse> horses(int count) {
    std::vector<JvanHorse> all(std::size_t(count), JvanHorse{});
    for (int n = 1; n <= count; ++n)
        all[std::size_t(n - 1)].name = u"ウマ"_s + QString::number(n);
    return all;
}

// A meeting day whose first three races have 16, 14 and 12 runners, one horse record per runner
// in race order, and the PAT odds of race 3 in the odds folder.
class NewsWindowTest : public ::testing::Test {
  protected:
    NewsWindowTest() {
        settings.JvanDir = dir.path() + u"/jvan/"_s;
        settings.OddsDir = dir.path() + u"/odds/"_s;
    }

    void writeDay(std::vector<JvanRace> races, int horseCount) {
        writeJvanRaceFile(settings.JvanDir, kStem, races);
        if (horseCount > 0)
            writeJvanHorseFile(settings.JvanDir, kStem, horses(horseCount));
    }
    void writeThreeRaces(int horseCount = 42) {
        JvanRace third = raceOf(3, 12);
        third.distance = u"1200"_s;
        third.track = u"23"_s;
        writeDay({raceOf(1, 16), raceOf(2, 14), third}, horseCount);
    }
    // Race 3's win odds: horse 2 scratched, horse 5 the favourite.
    void writeOddsOfRace3() {
        PatRace race = plausibleRace(12);
        race.venue = 6;
        race.dayNumber = 1;
        race.race = 3;
        race.runner(2).win = u"ﾄﾘｹｼ"_s;
        for (int h = 1; h <= 12; ++h)
            if (h != 2)
                race.runner(h).win = h == 5 ? u"1.8"_s : QString::number(10 + h) + u".0"_s;
        writePatRaceFiles(settings.OddsDir, race);
    }
    // The window with race `item` of the day chosen.
    NewsWindow& show(int item) {
        window = std::make_unique<NewsWindow>(settings, kToday);
        window->chooseDay(1);
        window->chooseRace(item);
        return *window;
    }
    const Grid& grid() const { return window->page.grid; }

    QTemporaryDir dir;
    Settings settings;
    std::unique_ptr<NewsWindow> window;
};

} // namespace

TEST_F(NewsWindowTest, AllTwelveRacesOfADayAreOffered) {
    writeDay(jvanMeetingDay(kToday, u"06"_s, 12, 16), 0);
    NewsWindow window(settings, kToday);
    window.chooseDay(1);
    ASSERT_EQ(window.raceItems().size(), 13);
    EXPECT_EQ(window.raceItems().at(0), u"発走");
    EXPECT_EQ(window.raceItems().at(1), u"　１");
    EXPECT_EQ(window.raceItems().at(12), u"１２");
    EXPECT_EQ(window.raceItem(), 0);
    EXPECT_EQ(window.raceTables().runnerTotal(12), 12 * 16);
}

TEST_F(NewsWindowTest, Race3AfterRacesOf16And14RunnersReadsHorseRecords31On) {
    writeThreeRaces();
    const NewsWindow& shown = show(3);
    ASSERT_EQ(grid().rowCount(), 13);
    EXPECT_TRUE(grid().text(1, NewsColHorse).contains(u"\r\nウマ３１\r\n"_s))
        << grid().text(1, NewsColHorse).toStdString();
    EXPECT_TRUE(grid().text(12, NewsColHorse).contains(u"\r\nウマ４２\r\n"_s));
    EXPECT_TRUE(shown.page.headerText.startsWith(u" 1回中山1日目 発走 10:05  "_s))
        << shown.page.headerText.toStdString();
    // The trainer and records headers follow the race's surface and distance.
    EXPECT_EQ(grid().text(0, NewsColRecords), u"全成績 1200\r\n右成績\r\n左成績");
    EXPECT_EQ(grid().text(0, NewsColTrainer), u"調教師 騎手\r\nダ成績\r\n重成績");
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(grid().text(r, NewsColNumber), QString::number(r));
        EXPECT_EQ(grid().rowTwips(r), kNewsRunnerRowTwips);
    }
}

TEST_F(NewsWindowTest, OddsShowPopularityColoursAndAScratchedHorseOnlyItsMark) {
    writeThreeRaces();
    writeOddsOfRace3();
    show(3);
    EXPECT_EQ(grid().text(2, NewsColOdds).trimmed(), u"ﾄﾘｹｼ")
        << "the mark as the odds file holds it";
    EXPECT_EQ(grid().style(2, NewsColOdds).back, std::nullopt);
    const QString favourite = grid().text(5, NewsColOdds);
    EXPECT_TRUE(favourite.startsWith(u"  1.8\r\n"_s) || favourite.startsWith(u"1.8\r\n"_s))
        << favourite.toStdString();
    EXPECT_TRUE(favourite.endsWith(u"\r\n  ( 1)"_s)) << favourite.toStdString();
    EXPECT_EQ(grid().style(5, NewsColOdds).back, (Rgb{0xFF, 0xC0, 0xC0}));
    EXPECT_TRUE(grid().text(12, NewsColOdds).endsWith(u"  (11)"_s));
    EXPECT_EQ(grid().style(12, NewsColOdds).back, std::nullopt);

    // Without the odds file the column stays empty.
    show(1);
    EXPECT_EQ(grid().text(1, NewsColOdds), u"");
}

TEST_F(NewsWindowTest, AMissingHorseFileKeepsNumbersAndFrameColoursOnly) {
    writeThreeRaces(0);
    writeOddsOfRace3();
    show(3);
    ASSERT_EQ(grid().rowCount(), 13);
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(grid().text(r, NewsColNumber), QString::number(r));
        const int frame = FrameOfHorse(r, 12);
        EXPECT_EQ(grid().style(r, NewsColNumber).back, FrameBackColour(frame)) << r;
        EXPECT_EQ(grid().style(r, NewsColNumber).fore, FrameTextColour(frame)) << r;
        EXPECT_EQ(grid().pointsOf(r, NewsColNumber), 10.25);
        for (int c = NewsColHorse; c < NewsColumnCount; ++c)
            EXPECT_EQ(grid().text(r, c), u"") << r << ' ' << c;
    }
}

TEST_F(NewsWindowTest, AShortHorseFileLeavesTheRowsItLacksEmpty) {
    writeThreeRaces(35);
    show(3);
    EXPECT_TRUE(grid().text(5, NewsColHorse).contains(u"ウマ３５"_s));
    EXPECT_EQ(grid().text(6, NewsColHorse), u"");
    EXPECT_EQ(grid().text(6, NewsColRecords), u"");
    EXPECT_EQ(grid().text(12, NewsColNumber), u"12");
}

TEST_F(NewsWindowTest, PastRacesAreColouredByTheirFinishingPositions) {
    std::vector<JvanHorse> day = horses(2);
    JvanPastRace run;
    for (const auto& [k, position] :
         {std::pair{0, u"01"_s}, {1, u"02"_s}, {2, u"03"_s}, {3, u"04"_s}}) {
        run.position = position;
        day[0].past[std::size_t(k)] = run;
    }
    writeJvanRaceFile(settings.JvanDir, kStem, {raceOf(1, 2)});
    writeJvanHorseFile(settings.JvanDir, kStem, day);
    show(1);
    EXPECT_EQ(grid().style(1, NewsColLastRace).back, (Rgb{0xC0, 0xFF, 0xFF}));
    EXPECT_EQ(grid().style(1, NewsColLastRace + 1).back, (Rgb{0xFF, 0xFF, 0xC0}));
    EXPECT_EQ(grid().style(1, NewsColLastRace + 2).back, (Rgb{0xE0, 0xE0, 0xE0}));
    EXPECT_EQ(grid().style(1, NewsColLastRace + 3).back, std::nullopt);
    EXPECT_EQ(grid().text(1, NewsColLastRace + 4), u"") << "an empty entry";
    EXPECT_EQ(grid().text(1, NewsColLastRace).count(u"\r\n"_s), 3) << "four lines";
}

TEST_F(NewsWindowTest, PreviousAndNextStopAtTheEndsOfTheRaceList) {
    writeThreeRaces();
    NewsWindow& shown = show(0);
    shown.previousRace();
    EXPECT_EQ(shown.raceItem(), 0) << "nothing before 発走";
    EXPECT_FALSE(shown.popUpAllowed()) << "no pop-up over the header row alone";
    shown.nextRace();
    EXPECT_EQ(shown.raceItem(), 1);
    EXPECT_EQ(grid().rowCount(), 17);
    EXPECT_TRUE(shown.popUpAllowed());
    shown.previousRace();
    EXPECT_EQ(shown.raceItem(), 1) << "nothing before the first race";
    shown.nextRace();
    shown.nextRace();
    EXPECT_EQ(shown.raceItem(), 3);
    EXPECT_EQ(grid().rowCount(), 13);
    shown.nextRace();
    EXPECT_EQ(shown.raceItem(), 3) << "nothing after the last race";
    shown.previousRace();
    EXPECT_EQ(grid().rowCount(), 15);
}

TEST_F(NewsWindowTest, ChoosingAnotherDayKeepsTheRaceShownUntilARaceIsChosen) {
    writeThreeRaces();
    writeJvanRaceFile(settings.JvanDir, u"中山20020106"_s, {raceOf(1, 10)});
    NewsWindow& shown = show(3);
    shown.chooseDay(2);
    EXPECT_EQ(shown.raceItems(), (QStringList{u"発走"_s, u"　１"_s}));
    EXPECT_EQ(grid().rowCount(), 13);
    // A day whose race file is gone lists no race rather than the last day's.
    QFile::remove(settings.JvanDir + kStem + u".den"_s);
    shown.chooseDay(1);
    EXPECT_EQ(shown.raceItems(), QStringList{u"発走"_s});
    shown.chooseDay(0);
    shown.chooseRace(1);
    EXPECT_EQ(grid().rowCount(), 13) << "no race without a day";
}

TEST(NewsGrid, IsSetUpWithItsColumnsAndHeaderRow) {
    const Grid grid = NewsGrid(NewsSource::Jvan);
    const int widths[] = {400, 2400, 800, 1440, 1480, 2740, 2740, 2740, 2740, 2740};
    const HAlign left = HAlign::Left, centre = HAlign::Centre;
    const HAlign aligns[] = {centre, left, centre, left, centre, left, left, left, left, left};
    const QString headers[] = {u"馬番"_s,
                               u"馬名"_s,
                               u"単勝\r\n複勝\r\n人気"_s,
                               u"調教師 騎手\r\n芝ダ成績\r\n重成績"_s,
                               u"全成績 距離別\r\n右成績\r\n左成績"_s,
                               u"前走"_s,
                               u"２走前"_s,
                               u"３走前"_s,
                               u"４走前"_s,
                               u"５走前"_s};
    ASSERT_EQ(grid.columnCount(), 10);
    ASSERT_EQ(grid.rowCount(), 1);
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(grid.column(c).widthTwips, widths[c]) << c;
        EXPECT_EQ(grid.column(c).align, aligns[c]) << c;
        EXPECT_EQ(grid.text(0, c), headers[c]) << c;
        EXPECT_EQ(grid.style(0, c).back, (Rgb{0xE0, 0xE0, 0xE0}));
    }
    EXPECT_EQ(grid.rowTwips(0), 630);
    EXPECT_EQ(grid.headerPoints, 9);
    EXPECT_EQ(grid.fontName, u"ＭＳ ゴシック");
    EXPECT_TRUE(grid.wordWrap);
}

TEST(NewsWindowPlacement, TakesMostOfTheScreen) {
    const NewsPlacement placed = NewsWindowPlacement(28800, 16200);
    EXPECT_EQ(placed.left, 1);
    EXPECT_EQ(placed.top, 810);
    EXPECT_EQ(placed.width, 25920);
    EXPECT_EQ(placed.height, 12960);
}
