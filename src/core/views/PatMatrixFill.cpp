#include "PatMatrixFill.h"

#include "app/Vocabulary.h"
#include "app/Width.h"
#include "pat/MeetingInfo.h"
#include "pat/OddsOrder.h"
#include "pat/PatRecord.h"
#include "pat/RaceContext.h"
#include "pat/SortTable.h"

#include <algorithm>
#include <numeric>

namespace morv {
namespace {

constexpr int kFrameColumnTwips = 800;
constexpr int kFrameWindowHeightTwips = 3325;
constexpr int kHorseHeaderTwips = 600;
constexpr int kHorseColumnTwips = 780;
// What the window's border adds to the width of its grid.
constexpr int kBorderTwips = 180;

int horseWindowHeight(int runners) {
    return runners >= 1 && runners <= 17 ? 6130 - (18 - runners) * kGridRowTwips : 6125;
}

QString raceNumberText(int race) {
    return width::widen(QString::number(race)) + u'R';
}

// The window is as wide as its grid's columns and its border.
int widthAround(const Grid& grid) {
    int twips = kBorderTwips;
    for (int c = 0; c < grid.columnCount(); ++c)
        twips += grid.column(c).widthTwips;
    return twips;
}

std::vector<int> numberOrder(int n) {
    std::vector<int> items(std::size_t(std::max(n, 0)));
    std::iota(items.begin(), items.end(), 1);
    return items;
}

// The items 1..n as an order laid them out in row 2 of the sort table. An order whose odds were
// not loaded lays nothing out: the items then stay in number order.
std::vector<int> itemsInOrder(const SortTable& table, int n) {
    std::vector<int> items;
    for (int column = 1; column <= n; ++column) {
        const double* item = std::get_if<double>(&table.cell(2, column));
        if (item == nullptr || *item < 1 || *item > n)
            return numberOrder(n);
        items.push_back(int(*item));
    }
    return items;
}

std::vector<int> winOrder(const RaceContext& loaded, int n) {
    SortTable table;
    WinOrderLists lists;
    WinOrder(table, lists, loaded.odds(), n);
    return itemsInOrder(table, n);
}

// Horses by their summed quinella odds, or by their summed low wide odds for the wide kinds.
std::vector<int> pairOrder(const RaceContext& loaded, int n, MatrixKind kind) {
    SortTable table;
    if (kind == MatrixKind::Quinella)
        QuinellaOrder(table, loaded.odds(), n);
    else
        WideOrder(table, loaded.odds(), n);
    return itemsInOrder(table, n);
}

std::vector<int> columnHorses(const RaceContext& loaded, int n, MatrixOrder order,
                              MatrixKind kind) {
    switch (order) {
    case MatrixOrder::WinPopularity:
    case MatrixOrder::WinAndPair:
        return winOrder(loaded, n);
    case MatrixOrder::PairPopularity:
        return pairOrder(loaded, n, kind);
    case MatrixOrder::Number:
        break;
    }
    return numberOrder(n);
}

std::vector<int> rowHorses(const RaceContext& loaded, int n, MatrixOrder order, MatrixKind kind) {
    return order == MatrixOrder::WinAndPair ? pairOrder(loaded, n, kind) : numberOrder(n);
}

QString pairOdds(const pUma98& uma, MatrixKind kind, int pair) {
    switch (kind) {
    case MatrixKind::Quinella:
        return uma.Odds(pair);
    case MatrixKind::WideLow:
        return uma.wUmaL(pair);
    case MatrixKind::WideHigh:
        return uma.wUmaH(pair);
    case MatrixKind::Bracket:
        break;
    }
    return {};
}

void setHeader(Grid& grid, int row, int column, int number, Rgb back, Rgb fore) {
    grid.setText(row, column, QString::number(number));
    grid.style(row, column).back = back;
    grid.style(row, column).fore = fore;
}

// A square grid of `items` data rows and columns of `twips` each after a header column.
void layOut(Grid& grid, int items, int headerTwips, int twips) {
    grid.setColumnCount(items + 1);
    grid.setRowCount(items + 1);
    grid.column(0) = {headerTwips, HAlign::Centre};
    for (int c = 1; c <= items; ++c)
        grid.column(c) = {twips, HAlign::Right};
}

} // namespace

int matrixRunners(const RaceContext& loaded) {
    return std::clamp(loaded.RunnerCount(), 0, kPatHorseEntries);
}

void Wak_Odds(MatrixWindow& window, int race, const RaceContext& loaded, bool byPopularity) {
    const pWak& wak = loaded.wak();
    if (!wak.WakLoaded())
        return;
    std::vector<int> frames = numberOrder(kFrameCount);
    if (byPopularity) {
        SortTable table;
        FrameOrder(table, loaded.odds());
        frames = itemsInOrder(table, kFrameCount);
    }
    window.panels = {wak.Baba().trimmed(), raceNumberText(race), QStringLiteral("枠連"),
                     wak.GetOddsTime(),    wak.Joken(),          wak.Racemei()};
    window.caption = wak.DateCaption();
    Grid& grid = window.grid;
    layOut(grid, kFrameCount, kFrameColumnTwips, kFrameColumnTwips);
    for (int c = 1; c <= kFrameCount; ++c) {
        const int frame = frames[std::size_t(c - 1)];
        setHeader(grid, c, 0, c, FrameBackColour(c), FrameTextColour(c));
        setHeader(grid, 0, c, frame, FrameBackColour(frame), FrameTextColour(frame));
    }
    // Same-frame pairs are bets too: the diagonal holds odds like any other cell.
    for (int row = 1; row <= kFrameCount; ++row)
        for (int c = 1; c <= kFrameCount; ++c)
            grid.setText(row, c, wak.Odds(BracketPairIndex(row, frames[std::size_t(c - 1)])));
    window.heightTwips = kFrameWindowHeightTwips;
    window.widthTwips = widthAround(grid);
}

void Uma_Odds(MatrixWindow& window, int race, const RaceContext& loaded, MatrixOrder order,
              MatrixKind kind) {
    const pUma98& uma = loaded.uma();
    const int n = matrixRunners(loaded);
    window.heightTwips = horseWindowHeight(n);
    if (!uma.UmaLoaded())
        return;
    window.caption = uma.DateCaption();
    window.panels = {uma.Baba().trimmed(),
                     raceNumberText(race),
                     kind == MatrixKind::Quinella ? QStringLiteral("馬連")
                                                  : QStringLiteral("ワイド"),
                     uma.GetOddsTime(),
                     uma.Joken(),
                     uma.Racemei()};
    const std::vector<int> columns = columnHorses(loaded, n, order, kind);
    const std::vector<int> rows = rowHorses(loaded, n, order, kind);
    Grid& grid = window.grid;
    layOut(grid, n, kHorseHeaderTwips, kHorseColumnTwips);
    for (int i = 1; i <= n; ++i) {
        const int x = columns[std::size_t(i - 1)];
        const int y = rows[std::size_t(i - 1)];
        setHeader(grid, 0, i, x, HorseBackColour(x, n), HorseTextColour(x, n));
        setHeader(grid, i, 0, y, HorseBackColour(y, n), HorseTextColour(y, n));
    }
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            const int x = columns[std::size_t(c - 1)];
            const int y = rows[std::size_t(r - 1)];
            if (x != y)
                grid.setText(r, c, pairOdds(uma, kind, HorsePairIndex(x, y, n)));
        }
    window.widthTwips = widthAround(grid);
}

} // namespace morv
