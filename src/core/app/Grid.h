#pragma once

#include "Alignment.h"
#include "Colour.h"

#include <optional>
#include <QString>
#include <vector>

// The content of a window's grid as the core builds it: texts and styles of every cell, column
// widths and alignments. The windows draw it, the printing prints it and morv-cli dumps it.
namespace morv {

// How one cell differs from the grid's look for its kind of cell (header or data).
struct CellStyle {
    std::optional<Rgb> back; // none: the grid's own background
    std::optional<Rgb> fore; // none: the grid's own text colour
    bool bold = false;
    bool strike = false;
    std::optional<double> points; // font size; none: the grid's size for the kind of cell

    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

struct GridCell {
    QString text;
    CellStyle style;
};

struct GridColumn {
    int widthTwips = 0;
    HAlign align = HAlign::Centre; // of the data cells; header cells are centred
};

enum class ScrollBars { None, Horizontal, Vertical, Both };

// The height of a grid row in twips, header rows included, unless the grid sets its own.
inline constexpr int kGridRowTwips = 240;

// Rows and columns count from 0; the first `fixedRows` rows and `fixedColumns` columns are
// header cells, the rest data cells.
class Grid {
  public:
    Grid(QString name, int columns, int fixedRows = 1, int fixedColumns = 0);

    const QString& name() const { return m_name; }
    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return int(m_columns.size()); }
    int fixedRows() const { return m_fixedRows; }
    int fixedColumns() const { return m_fixedColumns; }
    bool isHeader(int row, int column) const {
        return row < m_fixedRows || column < m_fixedColumns;
    }
    bool hasDataRows() const { return rowCount() > m_fixedRows; }

    // Cuts or grows the grid; new cells are empty and unstyled.
    void setRowCount(int rows);
    void setColumnCount(int columns);
    // Only the header rows are kept.
    void cutToHeader() { setRowCount(m_fixedRows); }

    const GridCell& cell(int row, int column) const;
    GridCell& cell(int row, int column);
    const QString& text(int row, int column) const { return cell(row, column).text; }
    void setText(int row, int column, QString text) { cell(row, column).text = std::move(text); }
    CellStyle& style(int row, int column) { return cell(row, column).style; }
    const CellStyle& style(int row, int column) const { return cell(row, column).style; }

    GridColumn& column(int column) { return m_columns.at(std::size_t(column)); }
    const GridColumn& column(int column) const { return m_columns.at(std::size_t(column)); }

    // The height of a row in twips: kGridRowTwips unless set.
    int rowTwips(int row) const { return m_rowTwips.at(std::size_t(row)); }
    void setRowTwips(int row, int twips) { m_rowTwips.at(std::size_t(row)) = twips; }

    double headerPoints = 9; // font size of the header cells
    double dataPoints = 9;   // font size of the data cells
    ScrollBars scrollBars = ScrollBars::None;
    QString fontName;      // the font family of every cell; empty: the window's own font
    bool wordWrap = false; // long lines wrap at the cell's width (line breaks always break)

    // The font size a cell is drawn in.
    double pointsOf(int row, int column) const;

    // Sorts the data rows ascending by the texts of `keyColumn`, styles travelling with their
    // row: numbers by value before texts, texts by their character codes, empty cells last.
    // Rows with equal keys keep their order.
    void sortAscending(int keyColumn);

  private:
    QString m_name;
    int m_fixedRows;
    int m_fixedColumns;
    std::vector<GridColumn> m_columns;
    std::vector<std::vector<GridCell>> m_rows;
    std::vector<int> m_rowTwips; // one per row
};

} // namespace morv
