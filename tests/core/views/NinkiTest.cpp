#include "NinkiFixtures.h"

#include "accounts/NoteBetText.h"
#include "app/StatusPanel.h"
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "views/BetLines.h"
#include "views/Ninki.h"
#include "views/NinkiBetLines.h"

#include <set>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QString framesText(int a, int b, int n) {
    const int f = FrameOfHorse(a, n);
    const int g = FrameOfHorse(b, n);
    return QStringLiteral("%1-%2").arg(std::min(f, g)).arg(std::max(f, g));
}

bool isSelected(const Grid& grid, int row) {
    const CellStyle& style = grid.style(row, OddsColHorse);
    return style.bold || style.back == kSelectedHorseColour;
}

} // namespace

TEST_F(NinkiTest, OpensAsAnEmptyListWindow) {
    EXPECT_EQ(list.caption, u"軸馬オッズ");
    EXPECT_EQ(list.widthTwips, 4315);
    EXPECT_EQ(list.heightTwips, 6120);
    EXPECT_EQ(list.axis(), 1);
    EXPECT_EQ(NinkiWindow(7).axis(), 7);
    EXPECT_EQ(list.shownList(), NinkiList::None);

    const Grid& grid = list.grid;
    EXPECT_EQ(grid.name(), u"MSFlexGrid1");
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.headerPoints, 10);
    const struct {
        QString header;
        int width;
        HAlign align;
    } columns[] = {{u""_s, 500, HAlign::Centre},     {u"枠連"_s, 900, HAlign::Right},
                   {u"馬連"_s, 900, HAlign::Right},  {u"ﾜｲﾄﾞL"_s, 900, HAlign::Right},
                   {u"馬番"_s, 900, HAlign::Centre}, {u"枠番"_s, 800, HAlign::Centre}};
    ASSERT_EQ(grid.columnCount(), 6);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid.text(0, c), columns[c].header) << c;
        EXPECT_EQ(grid.column(c).widthTwips, columns[c].width) << c;
        EXPECT_EQ(grid.column(c).align, columns[c].align) << c;
    }

    const std::vector<StatusPanel> panels = ninkiStatusPanels({u"a"_s, u"b"_s, u"c"_s, u"d"_s});
    ASSERT_EQ(panels.size(), 4u);
    const int widths[] = {800, 600, 1200, 1200};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(panels[i].widthTwips, widths[i]) << i;
        EXPECT_EQ(panels[i].align, HAlign::Centre) << i;
    }
    EXPECT_EQ(panels[3].text, u"d");
}

TEST_F(NinkiTest, PopularityListRanksEveryPairOfSixteenRunnersByQuinellaOdds) {
    const PatRace race = plausibleRace(16);
    show(race);
    ASSERT_TRUE(Pat_Ninki(list, loaded, odds, runners()));

    const Grid& grid = list.grid;
    ASSERT_EQ(grid.rowCount(), 121);
    EXPECT_EQ(grid.text(0, NinkiColKey), u"人気");
    EXPECT_EQ(grid.scrollBars, ScrollBars::Both);
    EXPECT_EQ(list.widthTwips, 4565);
    EXPECT_EQ(list.heightTwips, 6120);
    std::set<std::pair<int, int>> pairs;
    double previous = 0;
    for (int r = 1; r <= 120; ++r) {
        EXPECT_EQ(grid.text(r, NinkiColKey), QString::number(r));
        const auto [a, b] = pairOf(grid.text(r, NinkiColPair));
        pairs.insert({a, b});
        const double quinella = numericValue(grid.text(r, NinkiColQuinella));
        EXPECT_LE(previous, quinella) << r;
        previous = quinella;
        EXPECT_EQ(quinella, numericValue(race.pair(a, b).quinella)) << r;
        EXPECT_EQ(numericValue(grid.text(r, NinkiColWideLow)),
                  numericValue(race.pair(a, b).wideLow))
            << r;
        const QString frames = framesText(a, b, 16);
        EXPECT_EQ(grid.text(r, NinkiColFrames), frames) << r;
        EXPECT_EQ(numericValue(grid.text(r, NinkiColBracket)),
                  numericValue(race.bracket(FrameOfHorse(a, 16), FrameOfHorse(b, 16))))
            << r;
    }
    EXPECT_EQ(pairs.size(), 120u);
}

TEST_F(NinkiTest, EqualOddsTakeConsecutiveRanksAndBlankOddsComeLast) {
    PatRace race = plausibleRace(12);
    race.pair(3, 4).quinella = u"1.0"_s;
    race.pair(1, 2).quinella = u"1.0"_s;
    race.pair(5, 6).quinella.clear();
    show(race);
    ASSERT_TRUE(Pat_Ninki(list, loaded, odds, runners()));

    const QStringList pairs = column(NinkiColPair);
    ASSERT_EQ(pairs.size(), 66);
    EXPECT_EQ(pairOf(pairs[0]), std::make_pair(1, 2));
    EXPECT_EQ(pairOf(pairs[1]), std::make_pair(3, 4));
    EXPECT_EQ(column(NinkiColKey).mid(0, 2), QStringList({u"1"_s, u"2"_s}));
    EXPECT_EQ(pairOf(pairs.last()), std::make_pair(5, 6));
    EXPECT_EQ(column(NinkiColKey).last(), u"66");
    EXPECT_TRUE(column(NinkiColQuinella).last().trimmed().isEmpty());
}

// 12 runners: frames 1 to 4 hold one horse each, so only frames 5 to 8 have same-frame pairs.
TEST_F(NinkiTest, BracketOnlyPopularityListsThePairsWithOddsSameFramePairsIncluded) {
    PatRace race = plausibleRace(12);
    race.bracket(1, 2).clear();
    show(race, false);
    ASSERT_FALSE(loaded.uma().UmaLoaded());
    ASSERT_TRUE(Pat_Ninki(list, loaded, odds, runners()));

    const QStringList frames = column(NinkiColFrames);
    ASSERT_EQ(frames.size(), 36 - 4 - 1);
    EXPECT_EQ(column(NinkiColPair), frames);
    for (const QString& sameFrame : {u"5-5"_s, u"6-6"_s, u"7-7"_s, u"8-8"_s})
        EXPECT_TRUE(frames.contains(sameFrame)) << sameFrame.toStdString();
    EXPECT_FALSE(frames.contains(u"1-1"_s));
    EXPECT_FALSE(frames.contains(u"1-2"_s));
    double previous = 0;
    for (int r = 1; r < list.grid.rowCount(); ++r) {
        const double bracket = numericValue(list.grid.text(r, NinkiColBracket));
        EXPECT_LE(previous, bracket) << r;
        previous = bracket;
        const auto [f, g] = pairOf(list.grid.text(r, NinkiColFrames));
        EXPECT_EQ(bracket, numericValue(race.bracket(f, g))) << r;
        EXPECT_EQ(list.grid.text(r, NinkiColKey), QString::number(r));
    }
    EXPECT_EQ(column(NinkiColQuinella).join(QString()).trimmed(), u"");
}

TEST_F(NinkiTest, WheelFollowsTheOddsWindowOrderTheAxisRowWithoutOdds) {
    const PatRace race = plausibleRace(16);
    show(race);
    odds.sortBy(OddsColWin);
    constexpr int axis = 5;
    ASSERT_TRUE(Pat_Nagasi(list, loaded, odds, runners(), axis));

    EXPECT_EQ(list.axis(), axis);
    EXPECT_EQ(list.shownList(), NinkiList::Wheel);
    EXPECT_EQ(list.caption, u"３枠　５番　"_s + width::widen(loaded.den().Bamei(axis)));
    EXPECT_EQ(list.widthTwips, 4315);
    EXPECT_EQ(list.heightTwips, 6120 - 2 * kGridRowTwips);
    EXPECT_EQ(list.grid.scrollBars, ScrollBars::Horizontal);
    EXPECT_EQ(list.grid.text(0, NinkiColKey), u"馬番");

    const std::vector<int> order = favouriteOrder(race);
    ASSERT_EQ(list.grid.rowCount(), 17);
    for (int r = 1; r <= 16; ++r) {
        const Grid& grid = list.grid;
        const int h = order[std::size_t(r - 1)];
        ASSERT_EQ(grid.text(r, NinkiColKey), QString::number(h)) << r;
        EXPECT_EQ(grid.style(r, NinkiColKey).back, HorseBackColour(h, 16)) << r;
        EXPECT_EQ(grid.style(r, NinkiColKey).fore, HorseTextColour(h, 16)) << r;
        if (h == axis) {
            for (int c = NinkiColBracket; c <= NinkiColFrames; ++c)
                EXPECT_EQ(grid.text(r, c), u"") << c;
            continue;
        }
        EXPECT_EQ(pairOf(grid.text(r, NinkiColPair)),
                  std::make_pair(std::min(axis, h), std::max(axis, h)));
        EXPECT_EQ(numericValue(grid.text(r, NinkiColQuinella)),
                  numericValue(race.pair(axis, h).quinella))
            << r;
        EXPECT_EQ(numericValue(grid.text(r, NinkiColWideLow)),
                  numericValue(race.pair(axis, h).wideLow))
            << r;
        EXPECT_TRUE(grid.text(r, NinkiColBracket).startsWith(u' ')) << r;
        EXPECT_EQ(numericValue(grid.text(r, NinkiColBracket)),
                  numericValue(race.bracket(std::min(3, FrameOfHorse(h, 16)),
                                            std::max(3, FrameOfHorse(h, 16)))))
            << r;
        EXPECT_EQ(grid.text(r, NinkiColFrames), framesText(axis, h, 16)) << r;
    }
}

TEST_F(NinkiTest, WheelOfEightRunnersNamesItsPairsByFrames) {
    show(plausibleRace(8));
    ASSERT_TRUE(Pat_Nagasi(list, loaded, odds, runners(), 2));
    EXPECT_EQ(list.heightTwips, 6120 - 10 * kGridRowTwips);
    EXPECT_EQ(list.grid.text(5, NinkiColKey), u"5");
    EXPECT_EQ(list.grid.text(5, NinkiColPair), u"2-5");
    EXPECT_EQ(list.grid.text(5, NinkiColFrames), u"2-5");
}

TEST_F(NinkiTest, WheelAxisZeroIsTheFirstHorseAndAHorseBeyondTheRunnersDrawsNothing) {
    show(plausibleRace(12));
    ASSERT_TRUE(Pat_Nagasi(list, loaded, odds, runners(), 0));
    EXPECT_EQ(list.axis(), 1);
    EXPECT_EQ(list.grid.text(1, NinkiColQuinella), u"");
    EXPECT_NE(list.grid.text(2, NinkiColQuinella), u"");

    NinkiWindow other;
    EXPECT_FALSE(Pat_Nagasi(other, loaded, odds, runners(), 13));
    EXPECT_EQ(other.grid.rowCount(), 1);
    EXPECT_EQ(other.caption, u"軸馬オッズ");
}

TEST_F(NinkiTest, NextAndPreviousStepTheAxisAndWrapAroundTheRunners) {
    show(plausibleRace(12));
    const struct {
        int from, step, to;
    } cases[] = {{12, +1, 1}, {1, -1, 12}, {6, +1, 7}, {6, -1, 5}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Pat_Nagasi(list, loaded, odds, runners(), c.from));
        ASSERT_TRUE(stepWheel(list, c.step, loaded, odds)) << c.from << " " << c.step;
        EXPECT_EQ(list.axis(), c.to) << c.from << " " << c.step;
        EXPECT_TRUE(list.caption.contains(width::widen(QString::number(c.to)) + u"番"_s))
            << list.caption.toStdString();
        // Rows in horse order: the axis row alone has no odds.
        EXPECT_EQ(list.grid.text(c.to, NinkiColQuinella), u"") << c.to;
        EXPECT_NE(list.grid.text(c.from, NinkiColQuinella), u"") << c.from;
    }
}

TEST_F(NinkiTest, DoubleClickOnAHorseOfTheWheelRebuildsItForThatHorse) {
    show(plausibleRace(12));
    odds.sortBy(OddsColWin);
    ASSERT_TRUE(Pat_Nagasi(list, loaded, odds, runners(), 5));
    const int row = int(column(NinkiColKey).indexOf(u"9"_s)) + 1;
    ASSERT_GT(row, 0);

    EXPECT_FALSE(wheelOnDoubleClick(list, row, NinkiColQuinella, loaded, odds));
    EXPECT_EQ(list.axis(), 5);
    ASSERT_TRUE(wheelOnDoubleClick(list, row, NinkiColKey, loaded, odds));
    EXPECT_EQ(list.axis(), 9);
    EXPECT_EQ(list.grid.text(row, NinkiColQuinella), u"");
    const int axisRowBefore = int(column(NinkiColKey).indexOf(u"5"_s)) + 1;
    EXPECT_EQ(pairOf(list.grid.text(axisRowBefore, NinkiColPair)), std::make_pair(5, 9));
}

// The first column of the popularity and box lists holds ranks and row numbers, no horses.
TEST_F(NinkiTest, OnlyTheWheelTakesItsFirstColumnAsAHorse) {
    show(plausibleRace(12));
    ASSERT_TRUE(Pat_Ninki(list, loaded, odds, runners()));
    EXPECT_EQ(list.press(5, NinkiColKey), ListPress::Nothing);
    EXPECT_EQ(list.axis(), 1);
    EXPECT_FALSE(wheelOnDoubleClick(list, 5, NinkiColKey, loaded, odds));
    EXPECT_EQ(list.shownList(), NinkiList::Popularity);

    ASSERT_TRUE(Pat_Nagasi(list, loaded, odds, runners(), 2));
    EXPECT_EQ(list.press(5, NinkiColKey), ListPress::AxisChosen);
    EXPECT_EQ(list.axis(), 5);
}

TEST_F(NinkiTest, ClicksSortByTheHeaderAndToggleTheMarksOfOddsCells) {
    show(plausibleRace(12));
    ASSERT_TRUE(Pat_Ninki(list, loaded, odds, runners()));
    Grid& grid = list.grid;

    EXPECT_EQ(list.press(0, NinkiColWideLow), ListPress::Sorted);
    double previous = 0;
    for (const QString& wide : column(NinkiColWideLow)) {
        EXPECT_LE(previous, numericValue(wide));
        previous = numericValue(wide);
    }

    for (int c : {int(NinkiColBracket), int(NinkiColQuinella), int(NinkiColWideLow)}) {
        EXPECT_EQ(list.press(3, c), ListPress::MarkToggled) << c;
        EXPECT_EQ(grid.style(3, c).back, kSelectedOddsColour) << c;
        EXPECT_EQ(list.press(3, c), ListPress::MarkToggled) << c;
        EXPECT_EQ(grid.style(3, c).back, std::nullopt) << c;
    }
    for (int c : {int(NinkiColPair), int(NinkiColFrames)}) {
        EXPECT_EQ(list.press(3, c), ListPress::Nothing) << c;
        EXPECT_EQ(grid.style(3, c).back, std::nullopt) << c;
    }
    for (const QString& text : {u""_s, u"  "_s, u"ﾄﾘｹｼ"_s, u"取消"_s}) {
        grid.setText(4, NinkiColQuinella, text);
        EXPECT_EQ(list.press(4, NinkiColQuinella), ListPress::Nothing) << text.toStdString();
        EXPECT_EQ(grid.style(4, NinkiColQuinella).back, std::nullopt);
    }
    EXPECT_EQ(list.press(grid.rowCount(), NinkiColQuinella), ListPress::Nothing);
}

TEST_F(NinkiTest, BoxListHasEveryPairOfTheSelectionAndRemovesItsMarks) {
    const PatRace race = plausibleRace(12);
    show(race);
    odds.sortBy(OddsColWin);
    const struct {
        std::initializer_list<int> horses;
        int rows;
        ScrollBars scrollBars;
        int width;
    } cases[] = {
        {{7}, 1, ScrollBars::Both, 4565},
        {{2, 5, 9, 12}, 7, ScrollBars::Horizontal, 4315},
        {{1, 2, 3, 4, 5, 6, 7}, 22, ScrollBars::Both, 4565},
    };
    for (const auto& c : cases) {
        select(c.horses);
        ASSERT_TRUE(Pat_Box(list, loaded, odds, runners()));
        EXPECT_EQ(list.grid.rowCount(), c.rows);
        EXPECT_EQ(list.grid.text(0, NinkiColKey), u"No");
        EXPECT_EQ(list.grid.scrollBars, c.scrollBars);
        EXPECT_EQ(list.widthTwips, c.width);
        for (int row = 1; row <= 12; ++row) {
            EXPECT_FALSE(isSelected(odds.raceGrid, row)) << row;
            // The odds marks of the selected rows stay for 買目追加.
            if (std::count(c.horses.begin(), c.horses.end(), odds.horseOfRow(row)) != 0) {
                EXPECT_TRUE(hasOddsMark(odds.raceGrid, row, OddsColWin)) << row;
            }
        }
    }

    // The four horses in the odds window's order (by win odds), pairs in that order.
    select({2, 5, 9, 12});
    std::vector<int> selection;
    for (int h : favouriteOrder(race))
        if (h == 2 || h == 5 || h == 9 || h == 12)
            selection.push_back(h);
    ASSERT_TRUE(Pat_Box(list, loaded, odds, runners()));
    int row = 0;
    for (std::size_t a = 0; a < selection.size(); ++a)
        for (std::size_t b = a + 1; b < selection.size(); ++b) {
            const int x = selection[a];
            const int y = selection[b];
            ++row;
            EXPECT_EQ(list.grid.text(row, NinkiColKey), QString::number(row));
            EXPECT_EQ(pairOf(list.grid.text(row, NinkiColPair)),
                      std::make_pair(std::min(x, y), std::max(x, y)))
                << row;
            EXPECT_EQ(numericValue(list.grid.text(row, NinkiColQuinella)),
                      numericValue(race.pair(x, y).quinella))
                << row;
            EXPECT_EQ(list.grid.text(row, NinkiColFrames), framesText(x, y, 12)) << row;
        }
}

// A pair without quinella odds keeps its own row: the bracket odds beside it are its own.
TEST_F(NinkiTest, BoxRowsNeverMixTwoPairsWhenOddsAreMissing) {
    PatRace race = plausibleRace(12);
    race.pair(3, 4).quinella.clear();
    race.pair(4, 5).quinella.clear();
    race.bracket(4, 5).clear();
    show(race);
    select({3, 4, 5});
    ASSERT_TRUE(Pat_Box(list, loaded, odds, runners()));

    ASSERT_EQ(list.grid.rowCount(), 4);
    EXPECT_EQ(column(NinkiColKey), QStringList({u"1"_s, u"2"_s, u""_s}));
    EXPECT_EQ(column(NinkiColPair), QStringList({u""_s, u" 3-5 "_s, u""_s}));
    EXPECT_EQ(column(NinkiColFrames), QStringList({u"3-4"_s, u"3-5"_s, u""_s}));
    EXPECT_EQ(numericValue(list.grid.text(1, NinkiColBracket)), numericValue(race.bracket(3, 4)));
    EXPECT_EQ(numericValue(list.grid.text(2, NinkiColBracket)), numericValue(race.bracket(3, 5)));
    EXPECT_EQ(numericValue(list.grid.text(2, NinkiColQuinella)),
              numericValue(race.pair(3, 5).quinella));
}

TEST_F(NinkiTest, HeadNamesVenueRacePostTimeAndOddsTimeFromEitherOddsFile) {
    for (const bool withBracketFile : {true, false}) {
        const PatRace race = plausibleRace(12);
        const PatRaceFilePaths files = write(race);
        if (!withBracketFile)
            QFile::remove(files.winOdds);
        loaded.LoadPatRace(oddsDir(), patRaceKey(race));
        odds.showRace(race.race, loaded);
        ASSERT_TRUE(Pat_Ninki(list, loaded, odds, runners())) << withBracketFile;
        EXPECT_EQ(list.caption, u"東京 24年  6月  2日 3回 2日") << withBracketFile;
        EXPECT_EQ(list.panels,
                  (std::array<QString, 4>{u"東京"_s, u"１１R"_s, u"発走 15:40"_s, u"15:32 現在"_s}))
            << withBracketFile;
    }
}

TEST_F(NinkiTest, ListsNeedTheOddsFilesAndTheRaceShown) {
    const PatRace race = plausibleRace(12);
    const PatRaceFilePaths files = write(race);
    loaded.LoadPatRace(oddsDir(), patRaceKey(race));

    // The race not shown in the odds window: only the box list, which reads no rows.
    EXPECT_FALSE(Pat_Ninki(list, loaded, odds, 12));
    EXPECT_FALSE(Pat_Nagasi(list, loaded, odds, 12, 3));
    EXPECT_EQ(list.grid.rowCount(), 1);
    EXPECT_TRUE(Pat_Box(list, loaded, odds, 12));
    EXPECT_EQ(list.grid.rowCount(), 1);

    odds.showRace(race.race, loaded);
    QFile::remove(files.winOdds);
    QFile::remove(files.pairOdds);
    loaded.LoadPatRace(oddsDir(), patRaceKey(race));
    NinkiWindow empty;
    EXPECT_FALSE(Pat_Ninki(empty, loaded, odds, 12));
    EXPECT_FALSE(Pat_Nagasi(empty, loaded, odds, 12, 3));
    EXPECT_FALSE(Pat_Box(empty, loaded, odds, 12));
    EXPECT_EQ(empty.caption, u"軸馬オッズ");
    EXPECT_EQ(empty.grid.rowCount(), 1);
    EXPECT_EQ(empty.panels, (std::array<QString, 4>{}));
}

TEST_F(NinkiTest, BetLinesTakeTheOddsWindowMarksThenTheListColumnByColumn) {
    const PatRace race = plausibleRace(12);
    show(race);
    ASSERT_TRUE(Pat_Nagasi(list, loaded, odds, runners(), 5));
    odds.press(7, OddsColWin, MouseButton::Left);
    list.press(3, NinkiColQuinella);
    list.press(2, NinkiColQuinella);
    list.press(1, NinkiColWideLow);
    list.press(4, NinkiColBracket);

    const auto line = [](const QString& type, const QString& combination, const QString& odds) {
        const QString value = QString::number(numericValue(odds), 'f', 1);
        return u" 11R "_s + type + u' ' + combination + u"  "_s + value.rightJustified(7) +
               u"      100\r\n"_s;
    };
    const QString expectedLines = line(u"単勝"_s, u"    7"_s, race.runners[6].win) +
                                  line(u"複勝"_s, u"    7"_s, race.runners[6].placeLow) +
                                  line(u"枠連"_s, u" 4-5 "_s, race.bracket(4, 5)) +
                                  line(u"馬連"_s, u" 2-5 "_s, race.pair(2, 5).quinella) +
                                  line(u"馬連"_s, u" 3-5 "_s, race.pair(3, 5).quinella) +
                                  line(u"ﾜｲﾄﾞ"_s, u" 1-5 "_s, race.pair(1, 5).wideLow);
    const QString rule = u' ' + QString(36, u'=');

    NoteBetText note;
    ASSERT_TRUE(AddNinkiBetLines(list, odds, note, u"100"));
    EXPECT_TRUE(note.showRequested);
    EXPECT_EQ(note.text, rule + u"\r\n    "_s + odds.caption + u"\r\n"_s + rule + u"\r\n"_s +
                             expectedLines + u"\r\n"_s + rule);
    for (int r = 1; r < list.grid.rowCount(); ++r)
        for (int c = NinkiColBracket; c <= NinkiColWideLow; ++c)
            EXPECT_FALSE(hasOddsMark(list.grid, r, c)) << r << " " << c;
    EXPECT_FALSE(hasOddsMark(odds.raceGrid, 7, OddsColWin));

    const NoteBetText before = note;
    EXPECT_FALSE(AddNinkiBetLines(list, odds, note, u"100"));
    EXPECT_EQ(note.text, before.text);
}
