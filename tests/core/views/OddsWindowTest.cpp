#include "views/OddsWindow.h"

#include "../oddsload/OddsFolderTest.h"
#include "accounts/NoteBetText.h"
#include "app/Settings.h"
#include "app/TextValue.h"
#include "pat/RaceContext.h"
#include "views/BetLines.h"

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWideScreenTwips = 20000;
constexpr Rgb kRed{0xFF, 0, 0};
constexpr Rgb kBlue{0, 0, 0xFF};

class OddsWindowTest : public OddsFolderTest {
  protected:
    // The odds window showing `race` from its files.
    OddsWindow show(const PatRace& race) {
        write(race);
        m_loaded.LoadPatRace(oddsDir(), patRaceKey(race));
        OddsWindow window(Settings(), kWideScreenTwips);
        window.showRace(race.race, m_loaded);
        return window;
    }
    const RaceContext& loaded() const { return m_loaded; }

  private:
    RaceContext m_loaded;
};

TEST_F(OddsWindowTest, OpensEmptyWithTheVotePanelHeader) {
    const OddsWindow narrow(Settings(), 10725);
    EXPECT_EQ(narrow.widthTwips, 9600);
    EXPECT_EQ(narrow.sidePanel.scrollBars, ScrollBars::Both);
    const OddsWindow wide(Settings(), 10726);
    EXPECT_EQ(wide.widthTwips, 10725);
    EXPECT_EQ(wide.heightTwips, 6375);
    EXPECT_EQ(wide.caption, u"出馬表");
    EXPECT_EQ(wide.raceGrid.rowCount(), 1);
    EXPECT_EQ(wide.raceGrid.text(0, OddsColChange), u"±");
    EXPECT_EQ(wide.sidePanel.text(0, 2), u"オッズ");
    for (int b = 0; b < 5; ++b)
        EXPECT_FALSE(wide.buttonEnabled(b)) << b;
    EXPECT_TRUE(wide.buttonEnabled(5));
    EXPECT_FALSE(wide.oddsMenuEnabled());
}

TEST_F(OddsWindowTest, RunnersDecideHeightAndThePairKinds) {
    struct Case {
        int runners;
        int height;
        bool pairKinds;
    };
    for (const Case& c : {Case{8, 5100, false}, Case{9, 5100, true}, Case{11, 5100, true},
                          Case{12, 6380 - 6 * kGridRowTwips, true},
                          Case{17, 6380 - kGridRowTwips, true}, Case{18, 6375, true}}) {
        const OddsWindow window = show(raceAt(5, 2, 11, c.runners));
        EXPECT_EQ(window.heightTwips, c.height) << c.runners;
        EXPECT_EQ(window.pairKindsEnabled(), c.pairKinds) << c.runners;
        EXPECT_EQ(window.buttonEnabled(1), c.pairKinds) << c.runners;
        EXPECT_TRUE(window.buttonEnabled(0) && window.buttonEnabled(3) && window.oddsMenuEnabled());
        EXPECT_EQ(window.raceGrid.rowCount(), c.runners + 1);
    }
}

TEST_F(OddsWindowTest, RowsShowCardOddsWeightsAndTheirCues) {
    PatRace race = raceAt(5, 2, 11, 12);
    race.runner(2).win = u"ﾄﾘｹｼ"_s;
    race.runner(2).bodyWeight = 470;
    race.runner(3).weightChange = 9;
    race.runner(4).weightChange = 10;
    race.runner(5).weightChange = -10;
    race.runner(6).weightChange = -9;
    race.runner(7).firstStart = true;
    race.runner(8).win = u"0.0"_s;
    race.runner(8).placeLow = u"0.0"_s;
    const OddsWindow window = show(race);
    const Grid& g = window.raceGrid;

    EXPECT_EQ(window.caption, loaded().wak().DateCaption());
    EXPECT_EQ(window.panels[1], u"１１R");
    EXPECT_EQ(window.panels[2], loaded().den().StartTime());
    EXPECT_EQ(window.raceText(), u"11R");
    EXPECT_EQ(g.text(1, OddsColName), loaded().den().Bamei(1));
    EXPECT_FALSE(g.text(1, OddsColName).isEmpty());
    EXPECT_EQ(g.text(1, OddsColHorse), u"1");
    EXPECT_EQ(g.text(12, OddsColFrame), u"8");

    // Scratched: both odds read ﾄﾘｹｼ, the name is struck through in red, no weights.
    EXPECT_EQ(g.text(2, OddsColWin), u"ﾄﾘｹｼ");
    EXPECT_EQ(g.text(2, OddsColPlace), u"ﾄﾘｹｼ");
    EXPECT_TRUE(g.style(2, OddsColName).strike);
    EXPECT_EQ(g.style(2, OddsColName).fore, kRed);
    EXPECT_EQ(g.text(2, OddsColBody), u"");

    EXPECT_EQ(g.text(3, OddsColChange), u"+9");
    EXPECT_EQ(g.style(3, OddsColChange).fore, std::nullopt);
    EXPECT_EQ(g.style(4, OddsColChange).fore, kBlue);
    EXPECT_EQ(g.style(5, OddsColChange).fore, kRed);
    EXPECT_EQ(g.text(5, OddsColChange), u"-10");
    EXPECT_EQ(g.style(6, OddsColChange).fore, std::nullopt);
    EXPECT_EQ(g.text(7, OddsColChange), u"初");
    EXPECT_EQ(g.text(8, OddsColWin), u"999.9");
    EXPECT_EQ(g.text(8, OddsColPlace), u"99.9");

    const int favourite = favouriteOrder(race).front();
    EXPECT_EQ(g.text(favourite, OddsColPopularity), u"1");
    EXPECT_EQ(g.style(favourite, OddsColPopularity).back, (Rgb{0xFF, 0xC0, 0xC0}));
}

TEST_F(OddsWindowTest, MissingFilesLeaveTheirColumnsEmpty) {
    const PatRace race = raceAt(5, 2, 11, 10);
    const PatRaceFilePaths files = write(race);
    QFile::remove(files.raceCard);
    QFile::remove(files.weights);
    RaceContext loaded;
    loaded.LoadPatRace(oddsDir(), patRaceKey(race));
    OddsWindow window(Settings(), kWideScreenTwips);
    window.showRace(11, loaded);
    EXPECT_EQ(window.raceGrid.rowCount(), 11);
    EXPECT_EQ(window.raceGrid.text(1, OddsColName), u"");
    EXPECT_EQ(window.raceGrid.text(1, OddsColBody), u"");
    EXPECT_NE(window.raceGrid.text(1, OddsColWin), u"");
    EXPECT_EQ(window.panels[2], u"");
}

TEST_F(OddsWindowTest, PressesMarkTheRowAndUnmarkOneCell) {
    PatRace race = raceAt(5, 2, 11, 10);
    race.runner(4).win = u"ﾄﾘｹｼ"_s;
    OddsWindow window = show(race);
    Grid& g = window.raceGrid;

    EXPECT_EQ(window.press(3, OddsColName, MouseButton::Left), GridPress::MarksChanged);
    EXPECT_EQ(g.style(3, OddsColHorse).back, kSelectedHorseColour);
    EXPECT_TRUE(g.style(3, OddsColHorse).bold);
    EXPECT_EQ(g.style(3, OddsColChange).back, kHighlightColour);
    EXPECT_EQ(g.style(3, OddsColWin).back, kSelectedOddsColour);
    EXPECT_EQ(g.style(3, OddsColPlace).back, kSelectedOddsColour);

    // A light green cell clicked again becomes white; the rest of the row keeps its marks.
    window.press(3, OddsColName, MouseButton::Left);
    EXPECT_EQ(g.style(3, OddsColName).back, std::nullopt);
    EXPECT_EQ(g.style(3, OddsColWin).back, kSelectedOddsColour);
    window.press(3, OddsColHorse, MouseButton::Left);
    EXPECT_EQ(g.style(3, OddsColHorse), CellStyle{});

    // Scratched odds, the frame column and the right button mark nothing.
    EXPECT_EQ(window.press(4, OddsColWin, MouseButton::Left), GridPress::Nothing);
    EXPECT_EQ(window.press(5, OddsColFrame, MouseButton::Left), GridPress::Nothing);
    EXPECT_EQ(window.press(5, OddsColWin, MouseButton::Right), GridPress::PopUpOddsMenu);
    EXPECT_EQ(g.style(5, OddsColWin).back, std::nullopt);
    EXPECT_EQ(window.press(0, OddsColWin, MouseButton::Left), GridPress::Sorted);
}

TEST_F(OddsWindowTest, SortingCarriesMarksAndCuesWithTheirRows) {
    const PatRace race = raceAt(5, 2, 11, 12);
    OddsWindow window = show(race);
    window.press(5, OddsColWin, MouseButton::Left);
    window.sortBy(OddsColWin);
    const std::vector<int> favourites = favouriteOrder(race);
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(window.horseOfRow(r), favourites[std::size_t(r - 1)]) << r;
    const int row5 =
        int(std::find(favourites.begin(), favourites.end(), 5) - favourites.begin()) + 1;
    EXPECT_EQ(window.raceGrid.style(row5, OddsColHorse).back, kSelectedHorseColour);
    EXPECT_EQ(window.raceGrid.style(1, OddsColPopularity).back, (Rgb{0xFF, 0xC0, 0xC0}));
}

TEST_F(OddsWindowTest, AddBetLinesCopiesWinThenPlaceMarksIntoNoteBet) {
    PatRace race = raceAt(5, 2, 11, 12);
    race.runner(3).win = u"12.3"_s;
    race.runner(3).placeLow = u"3"_s;
    race.runner(10).win = u"1.5"_s;
    OddsWindow window = show(race);
    NoteBetText note;
    EXPECT_FALSE(window.addBetLines(note, u"500"));
    EXPECT_EQ(note.text, u"");

    window.press(10, OddsColWin, MouseButton::Left);
    window.press(3, OddsColWin, MouseButton::Left);
    window.press(10, OddsColPlace, MouseButton::Left); // unmarks the place odds of 10
    note.text = u"受付番号 0001"_s;
    EXPECT_TRUE(window.addBetLines(note, u"500"));
    const QString rule = u" ===================================="_s;
    EXPECT_EQ(note.text, rule + u"\r\n    "_s + window.caption + u"\r\n"_s + rule + u"\r\n"_s +
                             u" 11R 単勝     3     12.3      500\r\n"_s +
                             u" 11R 単勝    10      1.5      500\r\n"_s +
                             u" 11R 複勝     3      3.0      500\r\n"_s + u"\r\n"_s + rule);
    EXPECT_TRUE(note.showRequested);
    EXPECT_FALSE(hasOddsMark(window.raceGrid, 3, OddsColWin));
    EXPECT_FALSE(hasOddsMark(window.raceGrid, 3, OddsColPlace));

    // A bet note of the user's own is kept before the new block.
    window.press(1, OddsColWin, MouseButton::Left);
    note.text = u"mine"_s;
    window.addBetLines(note, u"500");
    EXPECT_TRUE(note.text.startsWith(u"mine\r\n    "_s));
}

TEST(BetLines, LinesAlignOddsAndStakeInSevenCharacters) {
    struct Case {
        QString odds, stake, line;
    };
    for (const Case& c : {
             Case{u"2"_s, u"100"_s, u" 1R 馬連  3-12      2.0      100\r\n"_s},
             Case{u" 123.4"_s, u"1000000"_s, u" 1R 馬連  3-12    123.4  1000000\r\n"_s},
             Case{u"1234567.8"_s, u"10000000"_s, u" 1R 馬連  3-12  1234567.8  10000000\r\n"_s},
         })
        EXPECT_EQ(BetLine(u"1R", u"馬連", pairCombination(12, 3), c.odds, c.stake), c.line);
    EXPECT_EQ(pairCombination(5, 12), u" 5-12");
    EXPECT_EQ(pairCombination(11, 10), u"10-11");
    EXPECT_EQ(pairCombination(1, 2), u" 1-2 ");
}

} // namespace
