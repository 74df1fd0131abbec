#include "views/MatrixWindow.h"

#include "../oddsload/OddsFolderTest.h"
#include "accounts/NoteBetText.h"
#include "app/StatusPanel.h"
#include "app/TextValue.h"
#include "app/Width.h"
#include "pat/RaceContext.h"
#include "views/BetLines.h"

#include <QFile>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr Rgb kDarkGrey{64, 64, 64};
constexpr Rgb kPink{255, 128, 255};
constexpr Rgb kLightPink{255, 192, 192};

class MatrixWindowTest : public OddsFolderTest {
  protected:
    // Loads the race's files as the folder holds them, as the odds window does before a build.
    const RaceContext& load(const PatRace& race) {
        m_loaded.LoadPatRace(oddsDir(), patRaceKey(race));
        return m_loaded;
    }
    MatrixWindow shownAsItIs(const PatRace& race, MatrixKind kind, MatrixOrder order) {
        MatrixWindow window;
        window.ShowMatrix(kind, order, race.race, load(race));
        return window;
    }
    // The matrix of the race with all its files written.
    MatrixWindow shown(const PatRace& race, MatrixKind kind, MatrixOrder order) {
        write(race);
        return shownAsItIs(race, kind, order);
    }
    const RaceContext& loaded() const { return m_loaded; }

  private:
    RaceContext m_loaded;
};

QString oddsOfKind(const PatPairOdds& odds, MatrixKind kind) {
    switch (kind) {
    case MatrixKind::Quinella:
        return odds.quinella;
    case MatrixKind::WideLow:
        return odds.wideLow;
    default:
        return odds.wideHigh;
    }
}

std::vector<int> columnHeaders(const Grid& grid) {
    std::vector<int> numbers;
    for (int c = 1; c < grid.columnCount(); ++c)
        numbers.push_back(int(numericValue(grid.text(0, c))));
    return numbers;
}

std::vector<int> rowHeaders(const Grid& grid) {
    std::vector<int> numbers;
    for (int r = 1; r < grid.rowCount(); ++r)
        numbers.push_back(int(numericValue(grid.text(r, 0))));
    return numbers;
}

std::vector<int> numbersUpTo(int n) {
    std::vector<int> numbers;
    for (int i = 1; i <= n; ++i)
        numbers.push_back(i);
    return numbers;
}

// Every cell holds the odds of the two horses its headers name; a horse against itself is blank.
void expectCellsFollowHeaders(const Grid& grid, const PatRace& race, MatrixKind kind) {
    for (int r = 1; r < grid.rowCount(); ++r)
        for (int c = 1; c < grid.columnCount(); ++c) {
            const int y = int(numericValue(grid.text(r, 0)));
            const int x = int(numericValue(grid.text(0, c)));
            const QString expected = x == y ? QString() : oddsOfKind(race.pair(x, y), kind);
            EXPECT_EQ(grid.text(r, c).trimmed(), expected) << "row " << r << " column " << c;
        }
}

// The summed pair odds of a horse against every other runner, a missing odds counting 9999.
double summedOdds(const PatRace& race, int horse, MatrixKind kind) {
    double sum = 0;
    for (int other = 1; other <= race.runnerCount(); ++other)
        if (other != horse) {
            const double odds = numericValue(oddsOfKind(race.pair(horse, other), kind));
            sum += odds == 0 ? 9999 : odds;
        }
    return sum;
}

void expectRisingSums(const std::vector<int>& horses, const PatRace& race, MatrixKind kind) {
    for (std::size_t i = 1; i < horses.size(); ++i)
        EXPECT_LE(summedOdds(race, horses[i - 1], kind), summedOdds(race, horses[i], kind))
            << "horses " << horses[i - 1] << " and " << horses[i];
}

// Twelve runners, horse 3 scratched: its win odds and its pairs read "ﾄﾘｹｼ".
PatRace raceWithScratchedHorse() {
    PatRace race = plausibleRace(12);
    race.runner(3).win = u"ﾄﾘｹｼ"_s;
    for (int h = 1; h <= 12; ++h)
        if (h != 3)
            race.pair(3, h) = {u"ﾄﾘｹｼ"_s, u"ﾄﾘｹｼ"_s, u"ﾄﾘｹｼ"_s};
    return race;
}

} // namespace

TEST_F(MatrixWindowTest, BracketMatrixHoldsEveryFramePairWithTheDiagonal) {
    const PatRace race = plausibleRace(18);
    const MatrixWindow window = shown(race, MatrixKind::Bracket, MatrixOrder::Number);
    const Grid& grid = window.grid;
    ASSERT_EQ(grid.rowCount(), 9);
    ASSERT_EQ(grid.columnCount(), 9);
    EXPECT_EQ(grid.name(), u"MSFlexGrid1");
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedColumns(), 1);
    EXPECT_EQ(columnHeaders(grid), numbersUpTo(8));
    EXPECT_EQ(rowHeaders(grid), numbersUpTo(8));
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            EXPECT_FALSE(grid.text(r, c).trimmed().isEmpty()) << r << "-" << c;
            EXPECT_EQ(grid.text(r, c).trimmed(), race.bracket(std::min(r, c), std::max(r, c)));
        }
    for (int c = 0; c <= 8; ++c)
        EXPECT_EQ(grid.column(c).widthTwips, 800);
    EXPECT_EQ(grid.column(1).align, HAlign::Right);
    // Frame headings take the frame-number colours: frame 8 is pink, not the horse table's.
    EXPECT_EQ(grid.style(2, 0).back, kDarkGrey);
    EXPECT_EQ(grid.style(2, 0).fore, kWhite);
    EXPECT_EQ(grid.style(0, 8).back, kPink);
    EXPECT_EQ(grid.style(0, 8).fore, kBlack);
    EXPECT_EQ(window.widthTwips, 7380);
    EXPECT_EQ(window.heightTwips, 3325);
    EXPECT_EQ(window.caption, loaded().wak().DateCaption());
    EXPECT_TRUE(window.caption.startsWith(u"東京 24年")) << window.caption.toStdString();
    EXPECT_EQ(window.panels, (std::array<QString, 6>{u"東京"_s, u"１１R"_s, u"枠連"_s,
                                                     u"15:32 現在"_s, race.conditions, race.name}));
}

// Frame f's odds against frame g are 18 - f - g: the higher a frame, the smaller its sum, so the
// frame order is 8, 7 .. 1. Every order but 馬番順 lays the columns out by it.
TEST_F(MatrixWindowTest, BracketColumnsFollowTheFrameOrderRowsStayByNumber) {
    PatRace race = plausibleRace(16);
    for (int f = 1; f <= 8; ++f)
        for (int g = f; g <= 8; ++g)
            race.bracket(f, g) = f == g ? u"1.1"_s : QString::number(18 - f - g) + u".0"_s;
    for (MatrixOrder order :
         {MatrixOrder::WinPopularity, MatrixOrder::PairPopularity, MatrixOrder::WinAndPair}) {
        const MatrixWindow window = shown(race, MatrixKind::Bracket, order);
        const Grid& grid = window.grid;
        EXPECT_EQ(columnHeaders(grid), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
        EXPECT_EQ(rowHeaders(grid), numbersUpTo(8));
        EXPECT_EQ(grid.style(0, 1).back, kPink);
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                const int frame = 9 - c;
                EXPECT_EQ(grid.text(r, c).trimmed(),
                          race.bracket(std::min(r, frame), std::max(r, frame)));
            }
    }
}

TEST_F(MatrixWindowTest, HorseMatrixByNumberIsSymmetricWithAnEmptyDiagonal) {
    const PatRace race = plausibleRace(18);
    const struct {
        MatrixKind kind;
        QString panel;
    } cases[] = {{MatrixKind::Quinella, u"馬連"_s},
                 {MatrixKind::WideLow, u"ワイド"_s},
                 {MatrixKind::WideHigh, u"ワイド"_s}};
    for (const auto& test : cases) {
        SCOPED_TRACE(int(test.kind));
        const MatrixWindow window = shown(race, test.kind, MatrixOrder::Number);
        const Grid& grid = window.grid;
        ASSERT_EQ(grid.rowCount(), 19);
        ASSERT_EQ(grid.columnCount(), 19);
        EXPECT_EQ(columnHeaders(grid), numbersUpTo(18));
        EXPECT_EQ(rowHeaders(grid), numbersUpTo(18));
        for (int r = 1; r <= 18; ++r) {
            EXPECT_TRUE(grid.text(r, r).isEmpty());
            for (int c = 1; c <= 18; ++c)
                EXPECT_EQ(grid.text(r, c), grid.text(c, r));
        }
        expectCellsFollowHeaders(grid, race, test.kind);
        EXPECT_EQ(window.panels[2], test.panel);
        EXPECT_EQ(window.caption, loaded().uma().DateCaption());
        // Horse headings take the horse table's colours: horse 18 (frame 8) is light pink.
        EXPECT_EQ(grid.style(0, 3).back, kDarkGrey);
        EXPECT_EQ(grid.style(18, 0).back, kLightPink);
        EXPECT_EQ(grid.column(0).widthTwips, 600);
        EXPECT_EQ(grid.column(18).widthTwips, 780);
        EXPECT_EQ(grid.column(18).align, HAlign::Right);
        EXPECT_EQ(window.widthTwips, 600 + 18 * 780 + 180);
        EXPECT_EQ(window.runners(), 18);
    }
}

TEST_F(MatrixWindowTest, WinPopularityColumnsFollowWinOddsRowsStayByNumber) {
    const PatRace race = raceWithScratchedHorse();
    const MatrixWindow window = shown(race, MatrixKind::Quinella, MatrixOrder::WinPopularity);
    const Grid& grid = window.grid;
    EXPECT_EQ(columnHeaders(grid), favouriteOrder(race));
    EXPECT_EQ(columnHeaders(grid).back(), 3);
    EXPECT_EQ(rowHeaders(grid), numbersUpTo(12));
    expectCellsFollowHeaders(grid, race, MatrixKind::Quinella);
}

// Horse 9 has the smallest quinella odds against everyone, horse 8 the smallest low wide odds: the
// pair order of each kind starts with its own horse.
TEST_F(MatrixWindowTest, PairPopularityFollowsTheKindsOwnOdds) {
    PatRace race = plausibleRace(10);
    for (int h = 1; h <= 10; ++h) {
        if (h != 9)
            race.pair(h, 9).quinella = u"1.5"_s;
        if (h != 8)
            race.pair(h, 8).wideLow = u"1.1"_s;
    }
    const struct {
        MatrixKind kind;
        MatrixKind orderedBy;
        int first;
    } cases[] = {{MatrixKind::Quinella, MatrixKind::Quinella, 9},
                 {MatrixKind::WideLow, MatrixKind::WideLow, 8},
                 {MatrixKind::WideHigh, MatrixKind::WideLow, 8}};
    for (const auto& test : cases) {
        SCOPED_TRACE(int(test.kind));
        const MatrixWindow byPair = shown(race, test.kind, MatrixOrder::PairPopularity);
        EXPECT_EQ(columnHeaders(byPair.grid).front(), test.first);
        expectRisingSums(columnHeaders(byPair.grid), race, test.orderedBy);
        EXPECT_EQ(rowHeaders(byPair.grid), numbersUpTo(10));
        expectCellsFollowHeaders(byPair.grid, race, test.kind);

        const MatrixWindow both = shown(race, test.kind, MatrixOrder::WinAndPair);
        EXPECT_EQ(columnHeaders(both.grid), favouriteOrder(race));
        EXPECT_EQ(rowHeaders(both.grid).front(), test.first);
        expectRisingSums(rowHeaders(both.grid), race, test.orderedBy);
        expectCellsFollowHeaders(both.grid, race, test.kind);
    }
}

TEST_F(MatrixWindowTest, MenusCheckTheKindAndOrderAndTheFrameMatrixHasNoWinOrder) {
    const PatRace race = plausibleRace(12);
    const struct {
        MatrixKind kind;
        int kindItem;
        bool winOrders;
    } cases[] = {{MatrixKind::Bracket, 0, false},
                 {MatrixKind::Quinella, 1, true},
                 {MatrixKind::WideLow, 3, true},
                 {MatrixKind::WideHigh, 4, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kindItem);
        const MatrixWindow window = shown(race, test.kind, MatrixOrder::PairPopularity);
        const std::vector<MatrixMenuItem> kinds = window.kindMenu();
        const std::vector<MatrixMenuItem> orders = window.orderMenu();
        ASSERT_EQ(kinds.size(), 5u);
        ASSERT_EQ(orders.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(kinds[i].checked, i == test.kindItem) << i;
            EXPECT_EQ(orders[i].checked, i == 3) << i;
        }
        EXPECT_EQ(orders[1].enabled, test.winOrders);
        EXPECT_EQ(orders[4].enabled, test.winOrders);
        EXPECT_TRUE(orders[0].enabled);
        EXPECT_TRUE(orders[3].enabled);
    }
    const MatrixWindow window;
    const QStringList kindCaptions{u"枠連"_s, u"馬連"_s, u"-"_s, u"ﾜｲﾄﾞL"_s, u"ﾜｲﾄﾞH"_s};
    const QStringList orderCaptions{u"馬番順"_s, u"単勝人気"_s, u"-"_s, u"連勝人気"_s,
                                    u"単勝連勝人気"_s};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(window.kindMenu()[i].caption, kindCaptions[i]);
        EXPECT_EQ(window.orderMenu()[i].caption, orderCaptions[i]);
    }
    EXPECT_EQ(MatrixWindow::kindOfMenuItem(1), MatrixKind::Quinella);
    EXPECT_EQ(MatrixWindow::kindOfMenuItem(3), MatrixKind::WideLow);
    EXPECT_EQ(MatrixWindow::kindOfMenuItem(4), MatrixKind::WideHigh);
    EXPECT_EQ(MatrixWindow::orderOfMenuItem(3), MatrixOrder::PairPopularity);
    EXPECT_EQ(MatrixWindow::orderOfMenuItem(4), MatrixOrder::WinAndPair);
    for (int item : {-1, 2, 5}) {
        EXPECT_EQ(MatrixWindow::kindOfMenuItem(item), std::nullopt) << item;
        EXPECT_EQ(MatrixWindow::orderOfMenuItem(item), std::nullopt) << item;
    }
}

TEST_F(MatrixWindowTest, PressTogglesTheMarkOfOddsCellsOnly) {
    MatrixWindow window =
        shown(raceWithScratchedHorse(), MatrixKind::Quinella, MatrixOrder::Number);
    EXPECT_TRUE(window.press(1, 2));
    EXPECT_TRUE(hasOddsMark(window.grid, 1, 2));
    EXPECT_FALSE(hasOddsMark(window.grid, 2, 1));
    EXPECT_TRUE(window.press(1, 2));
    EXPECT_EQ(window.grid.style(1, 2), CellStyle());
    const struct {
        int row, column;
        const char* what;
    } unmarkable[] = {{1, 1, "diagonal"},      {1, 3, "scratched"}, {0, 2, "column header"},
                      {2, 0, "row header"},    {13, 2, "no row"},   {2, 13, "no column"},
                      {-1, 2, "no row at all"}};
    for (const auto& cell : unmarkable)
        EXPECT_FALSE(window.press(cell.row, cell.column)) << cell.what;
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c <= 12; ++c)
            EXPECT_FALSE(hasOddsMark(window.grid, r, c)) << r << "-" << c;

    MatrixWindow frames = shown(plausibleRace(16), MatrixKind::Bracket, MatrixOrder::Number);
    EXPECT_TRUE(frames.press(4, 4)) << "a same-frame pair is a bet";
    EXPECT_TRUE(hasOddsMark(frames.grid, 4, 4));
}

// Lines go column by column, each column top to bottom; the smaller number comes first.
TEST_F(MatrixWindowTest, AddBetLinesWritesTheMarkedPairsColumnByColumn) {
    PatRace race = plausibleRace(12);
    race.pair(1, 2) = {u"3.4"_s, u"1.2"_s, u"1.9"_s};
    race.pair(1, 3) = {u"12"_s, u"3.3"_s, u"4.1"_s};
    race.pair(5, 12) = {u"456.7"_s, u"88.1"_s, u"99.9"_s};
    race.bracket(3, 3) = u"25.5"_s;
    race.bracket(2, 6) = u"7.5"_s;
    const auto line = [](QString type, QString pair, QString odds) {
        return u" 11R "_s + type + u' ' + pair + u"  "_s + odds.rightJustified(7) +
               u"      100\r\n"_s;
    };
    const QString rule = u' ' + QString(36, u'=');
    const QString head = rule + u"\r\n    東京 24年  6月  2日 3回 2日\r\n"_s + rule + u"\r\n"_s;
    const struct {
        MatrixKind kind;
        std::vector<std::pair<int, int>> marks; // row, column
        QString lines;
    } cases[] = {
        {MatrixKind::Quinella,
         {{1, 3}, {12, 5}, {2, 1}},
         line(u"馬連"_s, u" 1-2 "_s, u"3.4"_s) + line(u"馬連"_s, u" 1-3 "_s, u"12.0"_s) +
             line(u"馬連"_s, u" 5-12"_s, u"456.7"_s)},
        {MatrixKind::WideLow,
         {{12, 5}, {1, 2}},
         line(u"ﾜｲﾄﾞ"_s, u" 1-2 "_s, u"1.2"_s) + line(u"ﾜｲﾄﾞ"_s, u" 5-12"_s, u"88.1"_s)},
        {MatrixKind::Bracket,
         {{6, 2}, {3, 3}},
         line(u"枠連"_s, u" 2-6 "_s, u"7.5"_s) + line(u"枠連"_s, u" 3-3 "_s, u"25.5"_s)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(int(test.kind));
        MatrixWindow window = shown(race, test.kind, MatrixOrder::Number);
        for (const auto& [row, column] : test.marks)
            ASSERT_TRUE(window.press(row, column));
        NoteBetText note{u"受付番号 0001 東京11R"_s};
        EXPECT_TRUE(window.addBetLines(note, u"東京 24年  6月  2日 3回 2日", u"11R", u"100"));
        EXPECT_EQ(note.text, head + test.lines + u"\r\n"_s + rule);
        EXPECT_TRUE(note.showRequested);
        for (const auto& [row, column] : test.marks)
            EXPECT_FALSE(hasOddsMark(window.grid, row, column));
    }
}

TEST_F(MatrixWindowTest, AddBetLinesChangesNothingWithoutLines) {
    const PatRace race = plausibleRace(12);
    MatrixWindow wideHigh = shown(race, MatrixKind::WideHigh, MatrixOrder::Number);
    ASSERT_TRUE(wideHigh.press(1, 2));
    NoteBetText note{u"東京 11R 馬連  1-2 "_s};
    EXPECT_FALSE(wideHigh.addBetLines(note, u"caption", u"11R", u"100"));
    EXPECT_EQ(note.text, u"東京 11R 馬連  1-2 ");
    EXPECT_FALSE(note.showRequested);
    EXPECT_TRUE(hasOddsMark(wideHigh.grid, 1, 2));

    MatrixWindow unmarked = shown(race, MatrixKind::Quinella, MatrixOrder::Number);
    EXPECT_FALSE(unmarked.addBetLines(note, u"caption", u"11R", u"100"));
    EXPECT_EQ(note.text, u"東京 11R 馬連  1-2 ");
}

TEST_F(MatrixWindowTest, ToolTipShowsThePairsOtherOddsInFullWidth) {
    PatRace race = raceWithScratchedHorse();
    race.pair(5, 12) = {u"45.6"_s, u"12.3"_s, u"15.6"_s};
    const MatrixWindow quinella = shown(race, MatrixKind::Quinella, MatrixOrder::Number);
    const QString wideRange = width::widen(u" 5-12 ﾜｲﾄﾞ  12.3-   15.6");
    EXPECT_EQ(quinella.toolTip(5, 12), wideRange);
    EXPECT_EQ(quinella.toolTip(12, 5), wideRange);
    EXPECT_EQ(wideRange, u"　５－１２　ワイド　　１２．３－　　　１５．６");
    const MatrixWindow wideLow = shown(race, MatrixKind::WideLow, MatrixOrder::Number);
    EXPECT_EQ(wideLow.toolTip(5, 12), width::widen(u" 5-12 馬連  45.6"));
    for (const MatrixWindow* window : {&quinella, &wideLow})
        for (const auto& [row, column] : {std::pair{5, 5}, {3, 5}, {0, 5}, {5, 0}, {13, 1}})
            EXPECT_TRUE(window->toolTip(row, column).isEmpty()) << row << "-" << column;
    const MatrixWindow wideHigh = shown(race, MatrixKind::WideHigh, MatrixOrder::Number);
    const MatrixWindow frames = shown(race, MatrixKind::Bracket, MatrixOrder::Number);
    EXPECT_TRUE(wideHigh.toolTip(5, 12).isEmpty());
    EXPECT_TRUE(frames.toolTip(5, 6).isEmpty());
}

// Out of number order a cell's grid position is not its horses' numbers: the cell under the mouse
// decides, so every cell with odds has the tooltip of its own pair.
TEST_F(MatrixWindowTest, ToolTipNamesThePairOfTheCellInEveryOrder) {
    const PatRace race = plausibleRace(12);
    for (MatrixOrder order : {MatrixOrder::WinPopularity, MatrixOrder::WinAndPair}) {
        const MatrixWindow window = shown(race, MatrixKind::Quinella, order);
        const Grid& grid = window.grid;
        ASSERT_NE(columnHeaders(grid), numbersUpTo(12));
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 12; ++c) {
                const int y = int(numericValue(grid.text(r, 0)));
                const int x = int(numericValue(grid.text(0, c)));
                const QString pair = pairCombination(x, y);
                const QString tip = window.toolTip(r, c);
                if (x == y)
                    EXPECT_TRUE(tip.isEmpty());
                else
                    EXPECT_TRUE(tip.startsWith(width::widen(pair)))
                        << r << "-" << c << " " << tip.toStdString();
            }
    }
}

TEST_F(MatrixWindowTest, HeightFollowsTheRunnersTheFrameMatrixIsFixed) {
    const struct {
        int runners;
        int height;
    } cases[] = {{18, 6125}, {17, 6130 - 240}, {12, 6130 - 6 * 240}, {9, 6130 - 9 * 240}};
    for (const auto& test : cases) {
        const PatRace race = plausibleRace(test.runners);
        EXPECT_EQ(shown(race, MatrixKind::Quinella, MatrixOrder::Number).heightTwips, test.height)
            << test.runners;
        EXPECT_EQ(shown(race, MatrixKind::Bracket, MatrixOrder::Number).heightTwips, 3325);
    }
}

TEST_F(MatrixWindowTest, MissingOddsLeaveTheWindowEmpty) {
    const PatRace race = plausibleRace(12);
    const PatRaceFilePaths files = write(race);
    QFile::remove(files.pairOdds);
    const MatrixWindow quinella = shownAsItIs(race, MatrixKind::Quinella, MatrixOrder::WinAndPair);
    EXPECT_EQ(quinella.grid.rowCount(), 1);
    EXPECT_EQ(quinella.grid.columnCount(), 1);
    EXPECT_EQ(quinella.panels, (std::array<QString, 6>{}));
    EXPECT_EQ(quinella.caption, u"");
    EXPECT_EQ(quinella.heightTwips, 6130 - 6 * 240);
    EXPECT_EQ(quinella.runners(), 0);
    EXPECT_EQ(quinella.kindMenu()[1].checked, true);

    // Without the win odds the frames have no odds, and the horses no win order: the columns
    // stay in number order.
    PatRace other = plausibleRace(12, 3);
    other.race = 10;
    const PatRaceFilePaths otherFiles = write(other);
    QFile::remove(otherFiles.winOdds);
    const MatrixWindow frames = shownAsItIs(other, MatrixKind::Bracket, MatrixOrder::Number);
    EXPECT_EQ(frames.grid.rowCount(), 1);
    EXPECT_EQ(frames.panels, (std::array<QString, 6>{}));
    ASSERT_TRUE(favouriteOrder(other) != numbersUpTo(12));
    const MatrixWindow byWin = shownAsItIs(other, MatrixKind::Quinella, MatrixOrder::WinPopularity);
    EXPECT_EQ(columnHeaders(byWin.grid), numbersUpTo(12));
    expectCellsFollowHeaders(byWin.grid, other, MatrixKind::Quinella);
}

// A rebuild starts from nothing: marks are gone, and odds missing now do not leave the matrix of
// before on show under another kind.
TEST_F(MatrixWindowTest, ARebuildKeepsNothingOfTheMatrixBefore) {
    const PatRace race = plausibleRace(12);
    const PatRaceFilePaths files = write(race);
    MatrixWindow window;
    window.ShowMatrix(MatrixKind::Quinella, MatrixOrder::Number, race.race, load(race));
    ASSERT_TRUE(window.press(1, 2));
    window.ShowMatrix(MatrixKind::Quinella, MatrixOrder::Number, race.race, load(race));
    EXPECT_FALSE(hasOddsMark(window.grid, 1, 2));

    ASSERT_TRUE(window.press(1, 2));
    QFile::remove(files.pairOdds);
    window.ShowMatrix(MatrixKind::WideLow, MatrixOrder::Number, race.race, load(race));
    EXPECT_EQ(window.grid.rowCount(), 1);
    EXPECT_EQ(window.kind(), MatrixKind::WideLow);
    NoteBetText note;
    EXPECT_FALSE(window.addBetLines(note, u"caption", u"11R", u"100"));
    EXPECT_TRUE(note.text.isEmpty());
}

// The runner count comes from the odds file: a garbled one never sizes the grid beyond the 18
// horses the file has room for, nor below nothing.
TEST_F(MatrixWindowTest, AGarbledRunnerCountKeepsTheGridWithinTheFile) {
    const PatRace race = plausibleRace(12);
    const struct {
        QByteArray count;
        int rows;
    } cases[] = {{"-5", 1}, {"99", 19}};
    for (const auto& test : cases) {
        const PatRaceFilePaths files = write(race);
        QByteArray record = pairOddsRecord(race);
        record.replace(140, 2, test.count);
        writeRecordFile(files.pairOdds, record);
        RaceContext garbled;
        garbled.LoadPatRace(oddsDir(), patRaceKey(race));
        ASSERT_TRUE(garbled.uma().UmaLoaded());
        for (MatrixOrder order : {MatrixOrder::Number, MatrixOrder::WinAndPair}) {
            MatrixWindow window;
            window.ShowMatrix(MatrixKind::Quinella, order, race.race, garbled);
            EXPECT_EQ(window.grid.rowCount(), test.rows) << test.count.constData();
            EXPECT_EQ(window.grid.columnCount(), test.rows) << test.count.constData();
        }
    }
}

TEST(MatrixStatusPanels, FourCentredPanelsThenTwoForTheRace) {
    const std::vector<StatusPanel> panels =
        matrixStatusPanels({u"東京"_s, u"１１R"_s, u"馬連"_s, u"15:32 現在"_s, u"c"_s, u"n"_s});
    ASSERT_EQ(panels.size(), 6u);
    const int widths[] = {800, 600, 800, 1200, 2400, 2400};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(panels[i].widthTwips, widths[i]) << i;
        EXPECT_EQ(panels[i].align, i < 4 ? HAlign::Centre : HAlign::Left) << i;
    }
    EXPECT_EQ(panels[2].text, u"馬連");
}
