#include "Grid.h"

#include <algorithm>
#include <variant>

namespace morv {
namespace {

// A sort key: a number, a text, or nothing for an empty cell.
using SortKey = std::variant<double, QString, std::monostate>;

SortKey sortKey(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::monostate{};
    bool isNumber = false;
    const double value = trimmed.toDouble(&isNumber);
    if (isNumber)
        return value;
    return trimmed;
}

// The variant's own order puts numbers before texts before empty cells.
bool keyLess(const SortKey& a, const SortKey& b) {
    if (a.index() != b.index())
        return a.index() < b.index();
    if (const double* x = std::get_if<double>(&a))
        return *x < std::get<double>(b);
    if (const QString* x = std::get_if<QString>(&a))
        return *x < std::get<QString>(b);
    return false;
}

} // namespace

Grid::Grid(QString name, int columns, int fixedRows, int fixedColumns)
    : m_name(std::move(name)), m_fixedRows(fixedRows), m_fixedColumns(fixedColumns),
      m_columns(std::size_t(columns)) {
    setRowCount(fixedRows);
}

void Grid::setRowCount(int rows) {
    const std::size_t count = std::size_t(std::max(rows, 0));
    m_rows.resize(count, std::vector<GridCell>(m_columns.size()));
    m_rowTwips.resize(count, kGridRowTwips);
}

void Grid::setColumnCount(int columns) {
    m_columns.resize(std::size_t(std::max(columns, 0)));
    for (std::vector<GridCell>& row : m_rows)
        row.resize(m_columns.size());
}

const GridCell& Grid::cell(int row, int column) const {
    return m_rows.at(std::size_t(row)).at(std::size_t(column));
}

GridCell& Grid::cell(int row, int column) {
    return m_rows.at(std::size_t(row)).at(std::size_t(column));
}

double Grid::pointsOf(int row, int column) const {
    return style(row, column).points.value_or(isHeader(row, column) ? headerPoints : dataPoints);
}

void Grid::sortAscending(int keyColumn) {
    if (keyColumn < 0 || keyColumn >= columnCount() || !hasDataRows())
        return;
    // The data rows' order by key, then rows and heights moved into it.
    const std::size_t first = std::size_t(m_fixedRows);
    std::vector<SortKey> keys;
    std::vector<std::size_t> order;
    for (std::size_t r = first; r < m_rows.size(); ++r) {
        keys.push_back(sortKey(m_rows[r][std::size_t(keyColumn)].text));
        order.push_back(r);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return keyLess(keys[a - first], keys[b - first]);
    });
    std::vector<std::vector<GridCell>> rows;
    std::vector<int> twips;
    for (const std::size_t r : order) {
        rows.push_back(std::move(m_rows[r]));
        twips.push_back(m_rowTwips[r]);
    }
    std::move(rows.begin(), rows.end(), m_rows.begin() + m_fixedRows);
    std::copy(twips.begin(), twips.end(), m_rowTwips.begin() + m_fixedRows);
}

} // namespace morv
