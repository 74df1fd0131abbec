#include "pat/OddsOrder.h"
#include "OddsFolderTest.h"
#include "pat/RaceOdds.h"

#include <algorithm>
#include <QFile>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Row `row` of columns 1..n as numbers (texts and empty cells as -1).
std::vector<double> rowOf(const SortTable& table, int row, int n) {
    std::vector<double> values;
    for (int column = 1; column <= n; ++column) {
        const auto* number = std::get_if<double>(&table.cell(row, column));
        values.push_back(number ? *number : -1);
    }
    return values;
}

SortTable tableOf(const std::vector<std::vector<SortCell>>& rows) {
    SortTable table;
    for (int row = 1; row <= int(rows.size()); ++row)
        for (int column = 1; column <= int(rows[row - 1].size()); ++column)
            table.setCell(row, column, rows[row - 1][column - 1]);
    return table;
}

class OddsOrderTest : public OddsFolderTest {
  protected:
    RaceOdds load(const PatRace& race) const {
        write(race);
        return RaceOdds::load(oddsDir(), patRaceKey(race), false);
    }
};

} // namespace

TEST(SortCellOrder, NumbersBeforeTextsAndEmptyCellsTakeTheOtherKind) {
    const SortCell empty;
    const struct {
        SortCell a, b;
        bool less;
    } cases[] = {
        {1.5, 2.0, true},           {2.0, 1.5, false},     {2.0, 2.0, false},
        {999.0, u"A"_s, true},      {u"A"_s, 1.0, false},  {u"A"_s, u"B"_s, true},
        {u"ﾄﾘｹｼ"_s, u"A"_s, false}, {empty, 1.0, true},    {empty, -1.0, false},
        {-1.0, empty, true},        {empty, u"A"_s, true}, {empty, u""_s, false},
        {u""_s, empty, false},      {empty, empty, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellLess(c.a, c.b), c.less) << &c - cases;
}

// Selection sort with exchanges: equal keys can change places, and the rows asked for travel
// with their column while rows beyond them stay.
TEST(SortTableSort, EqualKeysMoveAsTheExchangesTakeThem) {
    SortTable table = tableOf({{2.0, 2.0, 1.0}, {1.0, 2.0, 3.0}, {10.0, 20.0, 30.0}});
    table.SortAscending(3, 1, 2);
    EXPECT_EQ(rowOf(table, 2, 3), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(rowOf(table, 3, 3), (std::vector<double>{10, 20, 30}));

    SortTable down = tableOf({{1.0, 3.0, 3.0, 2.0}, {1.0, 2.0, 3.0, 4.0}});
    down.SortDescending(4, 1, 2);
    EXPECT_EQ(rowOf(down, 2, 4), (std::vector<double>{2, 3, 4, 1}));

    // Only columns 1..n take part; a key in another row can lead.
    SortTable part = tableOf({{1.0, 2.0, 3.0}, {3.0, 1.0, 2.0}, {9.0, 8.0, 0.0}});
    part.SortAscending(2, 2, 3);
    EXPECT_EQ(rowOf(part, 1, 3), (std::vector<double>{2, 1, 3}));
    EXPECT_EQ(rowOf(part, 3, 3), (std::vector<double>{8, 9, 0}));
}

TEST_F(OddsOrderTest, WinOrderPutsHorsesWithoutOddsLast) {
    PatRace race = plausibleRace(4);
    for (int h = 1; h <= 4; ++h)
        race.runner(h).win = QStringList{u"5.0"_s, u"2.0"_s, u"ﾄﾘｹｼ"_s, u"2.0"_s}[h - 1];
    SortTable table;
    WinOrderLists lists;
    EXPECT_EQ(lists.key(1), SortCell(QString()));
    EXPECT_EQ(lists.horse(1), 0);

    WinOrder(table, lists, load(race), 4);
    EXPECT_EQ(rowOf(table, 2, 4), (std::vector<double>{2, 4, 1, 3}));
    EXPECT_EQ(lists.horse(1), 2);
    EXPECT_EQ(lists.horse(4), 3);
    EXPECT_EQ(lists.horse(5), 0);
    EXPECT_EQ(lists.key(3), SortCell(5.0));
    EXPECT_EQ(lists.key(4), SortCell(u"ﾄﾘｹｼ"_s));
}

// Frame keys sum the bracket odds against the seven other frames, a missing one as 999.
TEST_F(OddsOrderTest, FrameOrderSumsTheBracketOddsOfTheOtherFrames) {
    PatRace race = plausibleRace(16);
    race.bracketOdds.fill(u"10.0"_s);
    for (int frame = 1; frame <= 8; ++frame)
        race.bracket(std::min(3, frame), std::max(3, frame)) = u"1.0"_s;
    for (int frame = 1; frame <= 8; ++frame)
        race.bracket(frame, 8) = QString();
    race.bracket(3, 3) = u"500.0"_s; // a same-frame pair does not count

    SortTable table;
    FrameOrder(table, load(race));
    EXPECT_EQ(rowOf(table, 2, 8), (std::vector<double>{3, 2, 1, 4, 5, 6, 7, 8}));
    EXPECT_EQ(rowOf(table, 1, 8),
              (std::vector<double>{6 * 1.0 + 999, 1050, 1050, 1050, 1050, 1050, 1050, 6993}));
}

TEST_F(OddsOrderTest, PairOrdersSumQuinellaOrLowWideOddsInSinglePrecision) {
    PatRace race = plausibleRace(4);
    race.pair(1, 2) = {u"5.0"_s, u"3.0"_s, u"4.0"_s};
    race.pair(1, 3) = {u"10.0"_s, u"3.0"_s, u"4.0"_s};
    race.pair(1, 4) = {QString(), u"3.0"_s, u"4.0"_s};
    race.pair(2, 3) = {u"2.0"_s, u"3.0"_s, u"4.0"_s};
    race.pair(2, 4) = {u"3.0"_s, u"3.0"_s, u"4.0"_s};
    race.pair(3, 4) = {u"4.0"_s, u"1.1"_s, u"0.1"_s};
    const RaceOdds odds = load(race);

    SortTable table;
    QuinellaOrder(table, odds, 4);
    EXPECT_EQ(rowOf(table, 2, 4), (std::vector<double>{2, 3, 4, 1}));
    EXPECT_EQ(rowOf(table, 1, 4), (std::vector<double>{10, 16, 10006, 10014}));

    WideOrder(table, odds, 4);
    EXPECT_EQ(rowOf(table, 2, 4), (std::vector<double>{3, 4, 1, 2}));
    EXPECT_EQ(rowOf(table, 1, 4), (std::vector<double>{double(7.1f), double(7.1f), 9, 9}));
}

TEST_F(OddsOrderTest, OrdersWithoutTheirOddsLeaveTheTableAsItWas) {
    const SortTable before = tableOf({{u"x"_s, 1.0}, {7.0, 8.0}});
    PatRace race = plausibleRace(6);
    const PatRaceFilePaths files = write(race);
    QFile::remove(files.winOdds);
    QFile::remove(files.pairOdds);
    const RaceOdds none = RaceOdds::load(oddsDir(), patRaceKey(race), false);

    SortTable table = before;
    WinOrderLists lists;
    FrameOrder(table, none);
    QuinellaOrder(table, none, 6);
    WideOrder(table, none, 6);
    WinOrder(table, lists, none, 6);
    EXPECT_EQ(table.cell(1, 1), before.cell(1, 1));
    EXPECT_EQ(rowOf(table, 1, 2), rowOf(before, 1, 2));
    EXPECT_EQ(rowOf(table, 2, 2), rowOf(before, 2, 2));
    EXPECT_EQ(lists.horse(1), 0);
}
