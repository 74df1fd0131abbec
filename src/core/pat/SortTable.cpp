#include "SortTable.h"

#include <utility>

namespace morv {
namespace {

const SortCell kEmptyCell;

// An empty cell takes the kind of the cell it is compared with.
SortCell comparable(const SortCell& cell, const SortCell& other) {
    if (!std::holds_alternative<std::monostate>(cell))
        return cell;
    if (std::holds_alternative<QString>(other))
        return QString();
    return 0.0;
}

} // namespace

bool cellLess(const SortCell& a, const SortCell& b) {
    const SortCell left = comparable(a, b);
    const SortCell right = comparable(b, a);
    const auto* leftNumber = std::get_if<double>(&left);
    const auto* rightNumber = std::get_if<double>(&right);
    if (leftNumber && rightNumber)
        return *leftNumber < *rightNumber;
    if (leftNumber || rightNumber)
        return leftNumber != nullptr;
    return std::get<QString>(left) < std::get<QString>(right);
}

const SortCell& SortTable::cell(int row, int column) const {
    if (row < 1 || row > int(m_rows.size()))
        return kEmptyCell;
    const std::vector<SortCell>& cells = m_rows[row - 1];
    return column >= 1 && column <= int(cells.size()) ? cells[column - 1] : kEmptyCell;
}

void SortTable::setCell(int row, int column, SortCell value) {
    if (row < 1 || column < 1)
        return;
    if (int(m_rows.size()) < row)
        m_rows.resize(row);
    std::vector<SortCell>& cells = m_rows[row - 1];
    if (int(cells.size()) < column)
        cells.resize(column);
    cells[column - 1] = std::move(value);
}

void SortTable::swapColumns(int a, int b, int rows) {
    for (int row = 1; row <= rows; ++row) {
        SortCell first = cell(row, a);
        SortCell second = cell(row, b);
        setCell(row, a, std::move(second));
        setCell(row, b, std::move(first));
    }
}

template <typename Before>
void SortTable::selectionSort(int n, int keyRow, int rows, Before before) {
    for (int i = 1; i <= n; ++i) {
        int chosen = i;
        for (int j = i + 1; j <= n; ++j)
            if (before(cell(keyRow, j), cell(keyRow, chosen)))
                chosen = j;
        if (chosen != i)
            swapColumns(i, chosen, rows);
    }
}

void SortTable::SortAscending(int n, int keyRow, int rows) {
    selectionSort(n, keyRow, rows, cellLess);
}

void SortTable::SortDescending(int n, int keyRow, int rows) {
    selectionSort(n, keyRow, rows,
                  [](const SortCell& a, const SortCell& b) { return cellLess(b, a); });
}

} // namespace morv
