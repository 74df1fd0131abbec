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
    m_rows.resize(std::size_t(std::max(rows, 0)), std::vector<GridCell>(m_columns.size()));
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
    std::vector<std::pair<SortKey, std::vector<GridCell>>> rows;
    for (auto row = m_rows.begin() + m_fixedRows; row != m_rows.end(); ++row)
        rows.emplace_back(sortKey((*row)[std::size_t(keyColumn)].text), std::move(*row));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return keyLess(a.first, b.first); });
    auto target = m_rows.begin() + m_fixedRows;
    for (auto& row : rows)
        *target++ = std::move(row.second);
}

} // namespace morv
