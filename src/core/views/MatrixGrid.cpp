#include "MatrixGrid.h"

#include "app/Vocabulary.h"
#include "app/Width.h"
#include "MatrixWindow.h"
#include "pat/MeetingInfo.h"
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

// The window is as wide as its grid's columns and its border.
int widthAround(const Grid& grid) {
    int twips = kBorderTwips;
    for (int c = 0; c < grid.columnCount(); ++c)
        twips += grid.column(c).widthTwips;
    return twips;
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

QString matrixRaceText(int race) {
    return width::widen(QString::number(race)) + u'R';
}

std::vector<int> numberOrder(int n) {
    std::vector<int> items(std::size_t(std::max(n, 0)));
    std::iota(items.begin(), items.end(), 1);
    return items;
}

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

void fillFrameMatrix(MatrixWindow& window, const std::vector<int>& frames,
                     const std::function<QString(int bracketPair)>& odds) {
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
            grid.setText(row, c, odds(BracketPairIndex(row, frames[std::size_t(c - 1)])));
    window.heightTwips = kFrameWindowHeightTwips;
    window.widthTwips = widthAround(grid);
}

void fillHorseMatrix(MatrixWindow& window, int n, const std::vector<int>& columns,
                     const std::vector<int>& rows,
                     const std::function<QString(int x, int y)>& odds) {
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
                grid.setText(r, c, odds(x, y));
        }
    window.widthTwips = widthAround(grid);
}

int horseMatrixHeight(int runners) {
    return runners >= 1 && runners <= 17 ? 6130 - (18 - runners) * kGridRowTwips : 6125;
}

} // namespace morv
