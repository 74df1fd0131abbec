#include "views/ResultsPanel.h"

#include "../oddsload/OddsFolderTest.h"
#include "app/Settings.h"
#include "app/Vocabulary.h"
#include "pat/RaceContext.h"
#include "views/OddsWindow.h"

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class ResultsPanelTest : public OddsFolderTest {
  protected:
    OddsWindow show(const PatRace& race) {
        write(race);
        m_loaded.LoadPatRace(oddsDir(), patRaceKey(race));
        OddsWindow window(Settings(), 20000);
        window.showRace(race.race, m_loaded);
        return window;
    }
    const RaceContext& loaded() const { return m_loaded; }

  private:
    RaceContext m_loaded;
};

// A race of `runners` whose first finishers are 3, 7 and 1, with the payouts given.
PatRace raceWithResult(int runners) {
    PatRace race = raceAt(5, 2, 11, runners);
    PatResult result;
    result.finishers = {{1, 3, u"1.58.2"_s}, {2, 7, u"1/2"_s}, {3, 1, u"ｸﾋﾞ"_s}};
    result.win = {{3, 0, 450}};
    result.place = {{3, 0, 150}, {7, 0, 1230}, {1, 0, 200}};
    result.bracket = {{2, 5, 980}};
    result.quinella = {{3, 7, 12340}};
    result.wide = {{3, 7, 1500}, {1, 3, 400}, {1, 7, 2010}};
    race.result = result;
    return race;
}

TEST_F(ResultsPanelTest, ShowsFinishersAndPayoutsOfEveryBetType) {
    const OddsWindow window = show(raceWithResult(16));
    const Grid& p = window.sidePanel;
    ASSERT_EQ(p.rowCount(), 13);
    EXPECT_EQ(p.text(0, 2), u"馬名            ﾀｲﾑ/着差");
    EXPECT_EQ(p.text(1, 0).trimmed(), u"1");
    EXPECT_EQ(p.text(1, 1).trimmed(), u"3");
    EXPECT_TRUE(p.text(1, 2).startsWith(loaded().sei().Bamei(1).left(16)));
    EXPECT_EQ(p.style(1, 0).back, HorseBackColour(3, 16));
    EXPECT_EQ(p.text(6, 0), u"");
    const QStringList labels{u"単"_s, u"複"_s, u"枠"_s, u"馬"_s, u"ワ"_s};
    for (int r = 7; r <= 11; ++r)
        EXPECT_EQ(p.text(r, 0), labels[r - 7]) << r;
    EXPECT_EQ(p.text(7, 2), u"\\ 450");
    EXPECT_EQ(p.text(8, 2), u"\\ 150   \\ 1,230   \\ 200");
    EXPECT_EQ(p.text(9, 2), u"2-5 \\ 980");
    EXPECT_EQ(p.text(10, 2), u"3-7 \\ 12,340");
    // Wide results 1 and 2 share row 11, result 3 has row 12.
    EXPECT_EQ(p.text(11, 2).count(u'\\'), 2);
    EXPECT_TRUE(p.text(12, 2).startsWith(u"1-7 \\ "_s));
    EXPECT_EQ(p.text(12, 0), u"ワ");

    // The names of the first three are coloured in the race grid.
    EXPECT_EQ(window.raceGrid.style(3, OddsColName).back, (Rgb{0xFF, 0xC0, 0xC0}));
    EXPECT_EQ(window.raceGrid.style(7, OddsColName).back, (Rgb{0x80, 0xFF, 0xFF}));
    EXPECT_EQ(window.raceGrid.style(1, OddsColName).back, (Rgb{0xFF, 0xFF, 0x80}));
}

TEST_F(ResultsPanelTest, EightRunnersShowWinPlaceAndBracketOnly) {
    const OddsWindow window = show(raceWithResult(8));
    const Grid& p = window.sidePanel;
    ASSERT_EQ(p.rowCount(), 10);
    EXPECT_EQ(p.text(7, 0), u"単");
    EXPECT_EQ(p.text(9, 0), u"枠");
    EXPECT_EQ(p.text(9, 2), u"2-5 \\ 980");
}

TEST_F(ResultsPanelTest, DeadHeatAndBlankPositions) {
    PatRace race = raceWithResult(12);
    race.result->finishers = {{1, 3, u"1.58.2"_s}, {1, 7, u"ﾄﾞｳﾁｬｸ"_s}, {0, 1, u""_s}};
    race.result->win = {{3, 0, 300}, {7, 0, 420}};
    const OddsWindow window = show(race);
    const Grid& p = window.sidePanel;
    EXPECT_EQ(p.text(2, 0).trimmed(), u"1");
    EXPECT_EQ(p.text(7, 2), u"\\ 300   \\ 420");
    EXPECT_EQ(window.raceGrid.style(3, OddsColName).back, (Rgb{0xFF, 0xC0, 0xC0}));
    EXPECT_EQ(window.raceGrid.style(7, OddsColName).back, (Rgb{0xFF, 0xC0, 0xC0}));
    // The third finisher has no position: its row and its place payout are left out.
    EXPECT_EQ(p.text(3, 1), u"");
    EXPECT_EQ(p.text(8, 2), u"\\ 150   \\ 1,230");
}

TEST_F(ResultsPanelTest, ResultsAgainAfterSortingColourTheRightNames) {
    OddsWindow window = show(raceWithResult(12));
    window.sortBy(OddsColName);
    for (int r = 1; r <= 12; ++r)
        window.raceGrid.style(r, OddsColName).back.reset();
    window.showResults(loaded());
    for (int r = 1; r <= 12; ++r) {
        const int horse = window.horseOfRow(r);
        const bool coloured = horse == 3 || horse == 7 || horse == 1;
        EXPECT_EQ(window.raceGrid.style(r, OddsColName).back.has_value(), coloured) << horse;
    }
}

TEST_F(ResultsPanelTest, WithoutResultsThePanelIsLeftAlone) {
    const OddsWindow window = show(raceAt(5, 2, 11, 12));
    EXPECT_EQ(window.sidePanel.rowCount(), 1);
    EXPECT_EQ(window.sidePanel.text(0, 0), u"式別");
}

} // namespace
