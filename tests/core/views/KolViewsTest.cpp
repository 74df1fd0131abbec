// The odds window, the matrix and the lists with the KOL odds as their source.
#include "app/Settings.h"
#include "pat/MeetingInfo.h"
#include "racedata/kol/Kolodz.h"
#include "views/KolNinki.h"
#include "views/MatrixWindow.h"
#include "views/NinkiWindow.h"
#include "views/OddsWindow.h"

#include "KolRecordWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kStem = u"東京20020105"_s;

// Race 1 of ten runners, horse 3 scratched, and race 2 of eight.
KolOdds tenRunners() {
    KolOdds odds;
    odds.runners = u"10"_s;
    odds.win = {u"35"_s, u"23"_s,  u"-"_s, u"120"_s, u"64"_s,
                u"88"_s, u"245"_s, u"*"_s, u"51"_s,  u"99"_s};
    for (int a = 1; a < 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            odds.pair(a, b) = QString::number(100 + 10 * a + b);
    odds.bracket.fill(u"55"_s);
    return odds;
}

KolOdds eightRunners() {
    KolOdds odds;
    odds.key.race = u"02"_s;
    odds.runners = u"08"_s;
    for (std::size_t k = 0; k < odds.bracket.size(); ++k)
        odds.bracket[k] = QString::number(300 - int(k));
    odds.bracket[1] = u"-"_s; // 1-2 not sold
    return odds;
}

class KolViewsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QFile file(dir.path() + u'/' + kStem + u".ods"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kolOddsRecord(tenRunners()) + kolOddsRecord(eightRunners()));
        file.close();
        settings.OddsType = 1;
        settings.KolDir = dir.path() + u'/';
        window.fillVenues(settings, MeetingTable(), {kStem});
        window.chooseVenue(1, MeetingTable());
    }
    void show(int race) {
        kol.Kol_Info(settings.KolDir, kStem, race);
        window.showKolRace(race, kol);
    }

    QTemporaryDir dir;
    Settings settings;
    OddsWindow window{Settings(), 20000};
    Kolodz kol;
};

} // namespace

TEST_F(KolViewsTest, TheVenueListHoldsTheOddsFilesRaces) {
    EXPECT_EQ(window.venueItems(), QStringList({u"開催馬場"_s, kStem}));
    EXPECT_TRUE(window.raceEnabled(1));
    EXPECT_TRUE(window.raceEnabled(2));
    EXPECT_FALSE(window.raceEnabled(3));
}

TEST_F(KolViewsTest, TheOddsWindowShowsWinPlaceAndPopularity) {
    show(1);
    const Grid& grid = window.raceGrid;
    ASSERT_EQ(grid.rowCount(), 11);
    EXPECT_EQ(window.caption, u"東京 02年  1月  5日 1回 1日"_s);
    EXPECT_EQ(window.panels[1], u"１R"_s);
    EXPECT_EQ(window.panels[2], u"前日発売"_s);
    EXPECT_EQ(window.panels[3], u"10:05 現在"_s);
    EXPECT_EQ(grid.text(0, OddsColBody), u"本紙"_s);
    EXPECT_EQ(grid.text(0, OddsColChange), u"調教"_s);
    struct Row {
        int horse;
        QString win, place, popularity;
    };
    for (const Row& r : std::vector<Row>{{1, u"3.5"_s, u"1.5"_s, u"2"_s},
                                         {2, u"2.3"_s, u"1.1"_s, u"1"_s},
                                         {7, u"24.5"_s, u"6.1"_s, u"8"_s},
                                         {8, u"50.0"_s, u"15.0"_s, u"9"_s}}) {
        EXPECT_EQ(grid.text(r.horse, OddsColWin), r.win) << r.horse;
        EXPECT_EQ(grid.text(r.horse, OddsColPlace), r.place) << r.horse;
        EXPECT_EQ(grid.text(r.horse, OddsColPopularity), r.popularity) << r.horse;
    }
    EXPECT_EQ(grid.style(2, OddsColPopularity).back, (Rgb{0xFF, 0xC0, 0xC0}));
    // The scratched horse: its name struck through, ﾄﾘｹｼ from column 4 on.
    EXPECT_TRUE(grid.style(3, OddsColName).strike);
    for (int c = OddsColCarried; c <= OddsColPopularity; ++c)
        EXPECT_EQ(grid.text(3, c), u"ﾄﾘｹｼ"_s) << c;
    EXPECT_TRUE(window.pairKindsEnabled());
    EXPECT_TRUE(window.buttonEnabled(0));
    EXPECT_FALSE(window.buttonEnabled(3)) << "成績: no KOL results";
    EXPECT_FALSE(window.buttonEnabled(4)) << "券: no votes on KOL odds";

    // Back to the PAT source: the PAT headers return.
    settings.OddsType = 0;
    window.fillVenues(settings, MeetingTable());
    EXPECT_EQ(window.raceGrid.text(0, OddsColBody), u"馬体"_s);
}

TEST_F(KolViewsTest, TheMatrixShowsQuinellaAndEstimatedWideOdds) {
    show(1);
    MatrixWindow matrix;
    matrix.ShowKolMatrix(MatrixKind::Quinella, MatrixOrder::Number, 1, kol);
    ASSERT_EQ(matrix.grid.rowCount(), 11);
    EXPECT_EQ(matrix.grid.text(1, 2), u"11.2"_s); // 112
    EXPECT_EQ(matrix.grid.text(2, 1), u"11.2"_s);
    EXPECT_EQ(matrix.grid.text(1, 1), QString());
    EXPECT_EQ(matrix.panels[2], u"前日発売"_s);
    matrix.ShowKolMatrix(MatrixKind::WideHigh, MatrixOrder::Number, 1, kol);
    EXPECT_EQ(matrix.grid.text(1, 2), u"7.6"_s); // 112 / 2 = 56, + 2
    matrix.ShowKolMatrix(MatrixKind::Bracket, MatrixOrder::Number, 1, kol);
    EXPECT_EQ(matrix.grid.text(1, 1), u"5.5"_s);
    // By win popularity the favourite, horse 2, heads the columns.
    matrix.ShowKolMatrix(MatrixKind::Quinella, MatrixOrder::WinPopularity, 1, kol);
    EXPECT_EQ(matrix.grid.text(0, 1), u"2"_s);
}

TEST_F(KolViewsTest, PopularityListOfTenRunnersHoldsEveryPairByQuinellaOdds) {
    show(1);
    NinkiWindow list;
    ASSERT_TRUE(Kol_Ninki(list, kol, window, 10));
    ASSERT_EQ(list.grid.rowCount(), 46);
    EXPECT_EQ(list.grid.text(1, NinkiColPair), u" 1- 2"_s);
    EXPECT_EQ(list.grid.text(1, NinkiColQuinella), u"11.2"_s);
    EXPECT_EQ(list.grid.text(45, NinkiColPair), u" 9-10"_s);
    EXPECT_EQ(list.grid.text(45, NinkiColKey), u"45"_s);
    EXPECT_EQ(list.panels[3], u"10:05 現在"_s);
}

TEST_F(KolViewsTest, PopularityListOfEightRunnersListsEachBracketPairOnce) {
    show(2);
    NinkiWindow list;
    ASSERT_TRUE(Kol_Ninki(list, kol, window, 8));
    ASSERT_EQ(list.grid.rowCount(), 28);                    // 28 pairs less 1-2, not sold
    EXPECT_EQ(list.grid.text(1, NinkiColFrames), u"7-8"_s); // the lowest odds
    for (int row = 1; row < list.grid.rowCount(); ++row)
        EXPECT_NE(list.grid.text(row, NinkiColFrames), u"1-2"_s);
}

TEST_F(KolViewsTest, WheelListOfTheAxis) {
    show(1);
    NinkiWindow list;
    ASSERT_TRUE(Kol_Nagasi(list, kol, window, 10, 2));
    EXPECT_EQ(list.caption, u"２枠　２番"_s);
    EXPECT_EQ(list.grid.text(1, NinkiColQuinella), u"11.2"_s);
    EXPECT_EQ(list.grid.text(2, NinkiColQuinella), QString()) << "the axis itself";
    EXPECT_EQ(list.grid.text(10, NinkiColPair), u" 2-10"_s);
    EXPECT_FALSE(Kol_Nagasi(list, Kolodz(), window, 10, 2)) << "no KOL odds";
}

// Race 2 follows the ten runners of race 1 in the day's runner file: it takes records 11 on.
TEST_F(KolViewsTest, TheRaceCardColumnsComeFromTheRaceRunnerRecords) {
    QByteArray runners;
    for (int record = 1; record <= 18; ++record) {
        KolRunner runner;
        runner.name = u"HORSE%1"_s.arg(record);
        runner.jockey = u"J%1"_s.arg(record);
        runner.carried = record == 11 ? u"000"_s : u"545"_s;
        runner.mark = u"0"_s;
        runners += kolRunnerRecord(runner);
    }
    QFile file(dir.path() + u'/' + kStem + u".de2"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(runners);
    file.close();

    show(2);
    const Grid& grid = window.raceGrid;
    ASSERT_EQ(grid.rowCount(), 9);
    EXPECT_EQ(grid.text(1, OddsColName), u"HORSE11"_s);
    EXPECT_EQ(grid.text(1, OddsColCarried), u"0"_s);
    EXPECT_EQ(grid.text(8, OddsColName), u"HORSE18"_s);
    EXPECT_EQ(grid.text(8, OddsColJockey), u"J18"_s);
    EXPECT_EQ(grid.text(8, OddsColCarried), u"54.5"_s);
    EXPECT_EQ(grid.text(8, OddsColBody), u"◎"_s);
}

TEST_F(KolViewsTest, WithoutTheRunnerFileTheRaceCardColumnsStayEmpty) {
    show(1);
    EXPECT_EQ(window.raceGrid.text(1, OddsColName), QString());
    EXPECT_EQ(window.raceGrid.text(1, OddsColWin), u"3.5"_s);
}
