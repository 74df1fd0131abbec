#include "views/OddsWindow.h"

#include "../oddsload/OddsFolderTest.h"
#include "app/Settings.h"
#include "JvanRecordWriter.h"
#include "pat/RaceContext.h"

#include <QFile>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWideScreenTwips = 20000;

// Race 11 of 東京 day 2 on 2024-06-02 with 12 runners: PAT odds and weights, no PAT race card
// unless asked, and a JRA-VAN data folder of its own.
class JvanFallbackTest : public OddsFolderTest {
  protected:
    JvanFallbackTest() {
        m_settings.OddsDir = oddsDir();
        m_settings.JvanDir = m_jvanDir.path() + u'/';
    }

    // The meeting day's JRA-VAN race file with `races` races of `runners` runners.
    void writeJvanDay(int races, int runners) const {
        const std::vector<JvanRace> day = jvanMeetingDay(m_race.date, u"05"_s, races, runners);
        writeJvanRaceFile(m_settings.JvanDir, jvanStem(day.front()), day);
    }

    OddsWindow show(bool patRaceCard = false) {
        const PatRaceFilePaths files = write(m_race);
        if (!patRaceCard)
            QFile::remove(files.raceCard);
        m_loaded.LoadRace(m_settings, u"東京２日", 11);
        OddsWindow window(m_settings, kWideScreenTwips);
        window.showRace(11, m_loaded);
        return window;
    }

    PatRace m_race = raceAt(5, 2, 11, 12);
    Settings m_settings;
    RaceContext m_loaded;

  private:
    QTemporaryDir m_jvanDir;
};

} // namespace

TEST_F(JvanFallbackTest, ARaceWithoutAPatRaceCardShowsTheJvanNamesJockeysAndWeights) {
    writeJvanDay(12, 12);
    const OddsWindow window = show();
    ASSERT_FALSE(m_loaded.den().DenLoaded());
    const Grid& g = window.raceGrid;
    ASSERT_EQ(g.rowCount(), 13);
    EXPECT_EQ(g.text(1, OddsColName), u"サクラ１          ");
    EXPECT_EQ(g.text(1, OddsColJockey), u"騎手1");
    EXPECT_EQ(g.text(1, OddsColCarried), u"55.5");
    EXPECT_EQ(g.text(12, OddsColName), u"サクラ１２        ");
    EXPECT_EQ(g.text(12, OddsColJockey), u"騎手1");
    EXPECT_EQ(g.text(12, OddsColCarried), u"55.0");
    // The PAT files fill the rest as before.
    EXPECT_EQ(g.text(1, OddsColHorse), u"1");
    EXPECT_NE(g.text(1, OddsColWin), u"");
    EXPECT_NE(g.text(1, OddsColBody), u"");
    EXPECT_EQ(window.panels[2], u"") << "the post time comes from the PAT race card only";
}

TEST_F(JvanFallbackTest, APatRaceCardKeepsItsOwnTexts) {
    writeJvanDay(12, 12);
    const OddsWindow window = show(true);
    ASSERT_TRUE(m_loaded.den().DenLoaded());
    EXPECT_EQ(window.raceGrid.text(1, OddsColName), m_loaded.den().Bamei(1));
    EXPECT_EQ(window.raceGrid.text(1, OddsColJockey), m_loaded.den().Kisi(1));
}

TEST_F(JvanFallbackTest, TheOddsDecideTheRowsTheJvanCardFills) {
    writeJvanDay(12, 16);
    const OddsWindow more = show();
    ASSERT_EQ(more.raceGrid.rowCount(), 13);
    EXPECT_EQ(more.raceGrid.text(12, OddsColName), u"サクラ１２        ");

    writeJvanDay(12, 8);
    const OddsWindow fewer = show();
    ASSERT_EQ(fewer.raceGrid.rowCount(), 13);
    EXPECT_EQ(fewer.raceGrid.text(8, OddsColJockey), u"騎手8");
    EXPECT_EQ(fewer.raceGrid.text(9, OddsColName), u"");
    EXPECT_EQ(fewer.raceGrid.text(9, OddsColCarried), u"");
}

TEST_F(JvanFallbackTest, WithoutTheJvanRaceTheNamesStayEmpty) {
    // The day's file lacks race 11.
    writeJvanDay(10, 12);
    EXPECT_EQ(show().raceGrid.text(1, OddsColName), u"");

    // Another day's file.
    const std::vector<JvanRace> other = jvanMeetingDay(QDate(2024, 6, 1), u"05"_s, 12, 12);
    writeJvanRaceFile(m_settings.JvanDir, jvanStem(other.front()), other);
    EXPECT_EQ(show().raceGrid.text(1, OddsColName), u"");

    // The day's file, but no JRA-VAN folder set.
    writeJvanDay(12, 12);
    m_settings.JvanDir.clear();
    const OddsWindow window = show();
    EXPECT_EQ(window.raceGrid.text(1, OddsColName), u"");
    EXPECT_NE(window.raceGrid.text(1, OddsColWin), u"");
}
