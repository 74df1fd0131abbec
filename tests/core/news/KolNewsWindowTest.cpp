// The news window on the KOL source: its days, races and runners from the KOL race-card files.
#include "app/Settings.h"
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "news/NewsGrid.h"
#include "news/NewsWindow.h"

#include "KolRecordWriter.h"
#include "QtPrinters.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kToday(2002, 1, 5);
const QString kStem = u"東京20020105"_s;

// A KOL meeting day whose three races have 16, 14 and 12 runners; runner n of the day (in race
// order) is named ウマ and n, its jockey 騎手 and n, each in full width.
std::vector<KolRace> threeRaces() {
    std::vector<KolRace> races = kolMeetingDay(kToday, u"04"_s, 3, 16);
    races[1].runners.resize(14);
    races[2].runners.resize(12);
    races[2].distance = u"1200"_s;
    races[2].surface = u"0"_s;
    int n = 0;
    for (KolRace& race : races)
        for (KolRunner& runner : race.runners) {
            const QString number = QString::number(++n);
            runner.name = u"ウマ"_s + number;
            runner.jockey = u"騎手"_s + number;
            runner.mark = u"1"_s;
            runner.trainings = {u"1"_s, u"2"_s, u" "_s};
        }
    return races;
}

class KolNewsWindowTest : public ::testing::Test {
  protected:
    KolNewsWindowTest() {
        settings.KolDir = dir.path() + u"/kol/"_s;
        settings.NewsType = int16_t(NewsSource::Kol);
    }

    void writeDay(const std::vector<KolRace>& races, bool horses = true) const {
        writeDataFile(settings.KolDir, kStem + u".de1"_s, kolRaceLines(races));
        writeDataFile(settings.KolDir, kStem + u".de2"_s, kolRunnerLines(races));
        if (horses)
            writeDataFile(settings.KolDir, kStem + u".uma"_s, kolHorseLines(races));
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

TEST_F(KolNewsWindowTest, ListsTheDaysAndEveryRaceOfADay) {
    std::vector<KolRace> day = kolMeetingDay(kToday, u"04"_s, 12, 16);
    writeDay(day);
    writeDataFile(settings.KolDir, u"中山20011229.de1"_s, kolRaceLines({day.front()}));
    NewsWindow window(settings, kToday);
    EXPECT_EQ(window.caption, u"Ravindel for 競馬道OnLine");
    EXPECT_EQ(window.dayItems(), (QStringList{u"開催馬場"_s, u"中山20011229"_s, kStem}));
    EXPECT_EQ(window.page.grid.text(0, NewsColOdds), u"単勝\r\n予想\r\n人気");
    window.chooseDay(2);
    ASSERT_EQ(window.raceItems().size(), 13);
    EXPECT_EQ(window.raceItems().at(1), u"　１");
    EXPECT_EQ(window.raceItems().at(12), u"１２");
    EXPECT_EQ(window.raceTables().runnerTotal(12), 12 * 16);
}

TEST_F(KolNewsWindowTest, Race3AfterRacesOf16And14RunnersReadsRecords31On) {
    writeDay(threeRaces());
    const NewsWindow& shown = show(3);
    EXPECT_EQ(shown.page.headerText, u" 1回東京1日目 発走 10:05  ３歳以上 オープン 第3競走 ");
    ASSERT_EQ(grid().rowCount(), 13);
    EXPECT_EQ(grid().text(0, NewsColTrainer), u"調教師 騎手\r\nダ成績\r\n重成績");
    EXPECT_EQ(grid().text(0, NewsColRecords), u"全成績 1200\r\n右成績\r\n左成績");
    for (const auto& [r, n] : {std::pair{1, 31}, {12, 42}}) {
        const QString number = QString::number(n);
        EXPECT_EQ(grid().text(r, NewsColNumber), QString::number(r));
        EXPECT_TRUE(grid().text(r, NewsColHorse).contains(u"\r\nウマ"_s + width::widen(number)))
            << grid().text(r, NewsColHorse).toStdString();
        EXPECT_TRUE(
            grid().text(r, NewsColTrainer).contains(u"\r\n騎手"_s + number + u" 55.0\r\n"_s))
            << grid().text(r, NewsColTrainer).toStdString();
    }
    // No KOL odds: the forecast mark and the training evaluations only.
    EXPECT_EQ(grid().text(1, NewsColOdds), u"\r\n○\r\n\r\n一変平行");
    EXPECT_EQ(grid().style(1, NewsColOdds).back, std::nullopt);
}

TEST_F(KolNewsWindowTest, OddsShowPopularityAndAScratchedHorseOnlyItsMark) {
    writeDay(threeRaces());
    // Race 3's odds: horse 1 the favourite at 2.3, horse 2 scratched, horse 3 the outsider.
    std::vector<KolOdds> odds(3);
    for (std::size_t i = 0; i < odds.size(); ++i)
        odds[i].key.race = QString::number(i + 1).rightJustified(2, u'0');
    KolOdds& third = odds[2];
    third.runners = u"12"_s;
    third.win[0] = u"23"_s;
    third.win[1] = u"-"_s;
    third.win[2] = u"1234"_s;
    for (std::size_t h = 4; h <= 12; ++h)
        third.win[h - 1] = QString::number(500 + h);
    QByteArray bytes;
    for (const KolOdds& race : odds)
        bytes += kolOddsRecord(race);
    writeDataFile(settings.KolDir, kStem + u".ods"_s, bytes);

    show(3);
    EXPECT_EQ(grid().text(1, NewsColOdds), u"   2.3\r\n○\r\n  ( 1)\r\n一変平行");
    EXPECT_EQ(grid().style(1, NewsColOdds).back, (Rgb{0xFF, 0xC0, 0xC0}));
    EXPECT_EQ(grid().text(2, NewsColOdds), u"ﾄﾘｹｼ");
    EXPECT_EQ(grid().text(3, NewsColOdds), u" 123.4\r\n○\r\n  (11)\r\n一変平行");
    EXPECT_EQ(grid().style(3, NewsColOdds).back, std::nullopt);
    EXPECT_EQ(grid().text(4, NewsColOdds), u"  50.4\r\n○\r\n  ( 2)\r\n一変平行");
    EXPECT_EQ(grid().style(4, NewsColOdds).back, (Rgb{0x80, 0xFF, 0xFF}));
}

TEST_F(KolNewsWindowTest, AMissingHorseFileKeepsNumbersAndFrameColoursOnly) {
    writeDay(threeRaces(), false);
    show(3);
    ASSERT_EQ(grid().rowCount(), 13);
    for (int r = 1; r <= 12; ++r) {
        const int frame = FrameOfHorse(r, 12);
        EXPECT_EQ(grid().style(r, NewsColNumber).back, FrameBackColour(frame)) << r;
        EXPECT_EQ(grid().style(r, NewsColNumber).fore, FrameTextColour(frame)) << r;
        for (int c = NewsColHorse; c < NewsColumnCount; ++c)
            EXPECT_EQ(grid().text(r, c), u"") << r << ' ' << c;
    }
}

TEST_F(KolNewsWindowTest, PastRacesAreColouredByTheirFinishingPositions) {
    std::vector<KolRace> races = kolMeetingDay(kToday, u"04"_s, 1, 2);
    KolHorse horse;
    KolPastRace run;
    for (const auto& [k, position] :
         {std::pair{0, u"01"_s}, {1, u"02"_s}, {2, u"03"_s}, {3, u"34"_s}}) {
        run.position = position;
        horse.past[std::size_t(k)] = run;
    }
    writeDay(races, false);
    writeDataFile(settings.KolDir, kStem + u".uma"_s, kolHorseRecord(horse));
    show(1);
    EXPECT_EQ(grid().style(1, NewsColLastRace).back, (Rgb{0xC0, 0xFF, 0xFF}));
    EXPECT_EQ(grid().style(1, NewsColLastRace + 1).back, (Rgb{0xFF, 0xFF, 0xC0}));
    EXPECT_EQ(grid().style(1, NewsColLastRace + 2).back, (Rgb{0xE0, 0xE0, 0xE0}));
    EXPECT_EQ(grid().style(1, NewsColLastRace + 3).back, std::nullopt);
    EXPECT_TRUE(grid().text(1, NewsColLastRace + 3).split(u"\r\n"_s).front().endsWith(u"取消"))
        << "a scratched horse's race";
    EXPECT_EQ(grid().text(1, NewsColLastRace + 4), u"") << "an empty entry";
    EXPECT_EQ(grid().text(2, NewsColHorse), u"") << "past the end of the horse file";
    EXPECT_EQ(grid().text(2, NewsColNumber), u"2");
}
