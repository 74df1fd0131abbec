#pragma once

#include <QString>
#include <variant>
#include <vector>

// A table of cells sorted column-wise: row 1 usually holds each column's key and row 2 the item
// (frame or horse) the column stands for; further rows travel with their column when a sort
// moves them. Rows and columns are numbered from 1.
namespace morv {

// Empty, a number or a text.
using SortCell = std::variant<std::monostate, double, QString>;

// The order of two cells: numbers by value, texts by their character codes, every number before
// every text; an empty cell is 0 against a number and "" against a text.
bool cellLess(const SortCell& a, const SortCell& b);

class SortTable {
  public:
    // An empty cell for one that was never set.
    const SortCell& cell(int row, int column) const;
    void setCell(int row, int column, SortCell value);
    void clear() { m_rows.clear(); }

    // Selection sort of columns 1..n by row keyRow, exchanging the cells of rows 1..rows. At
    // each step the leftmost smallest (largest) remaining key is taken, so equal keys may change
    // places through earlier exchanges: keys 2, 2, 1 sort to the columns 3, 2, 1.
    void SortAscending(int n, int keyRow, int rows);
    void SortDescending(int n, int keyRow, int rows);

  private:
    template <typename Before> void selectionSort(int n, int keyRow, int rows, Before before);
    void swapColumns(int a, int b, int rows);

    std::vector<std::vector<SortCell>> m_rows; // [row - 1][column - 1], grown as cells are set
};

} // namespace morv
