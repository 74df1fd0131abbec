#include "NinkiWindow.h"

#include "app/StatusPanel.h"
#include "app/TextValue.h"
#include "BetLines.h"

namespace morv {
namespace {

struct ListColumn {
    QString header;
    int widthTwips;
    HAlign align;
};

const std::array<ListColumn, 6>& listColumns() {
    static const std::array<ListColumn, 6> columns{{
        {QString(), 500, HAlign::Centre},
        {QStringLiteral("枠連"), 900, HAlign::Right},
        {QStringLiteral("馬連"), 900, HAlign::Right},
        {QStringLiteral("ﾜｲﾄﾞL"), 900, HAlign::Right},
        {QStringLiteral("馬番"), 900, HAlign::Centre},
        {QStringLiteral("枠番"), 800, HAlign::Centre},
    }};
    return columns;
}

void setUpListGrid(Grid& grid) {
    grid.headerPoints = 10;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const ListColumn& column = listColumns()[std::size_t(c)];
        grid.setText(0, c, column.header);
        grid.column(c) = {column.widthTwips, column.align};
    }
}

} // namespace

std::vector<StatusPanel> ninkiStatusPanels(const std::array<QString, 4>& texts) {
    const std::vector<int> widths = twipsFromText(u"0800,0600,1200,1200");
    std::vector<StatusPanel> panels;
    for (std::size_t i = 0; i < texts.size(); ++i)
        panels.push_back({texts[i], widths[i], HAlign::Centre});
    return panels;
}

NinkiWindow::NinkiWindow(int axis) : m_axis(axis == 0 ? 1 : axis) {
    caption = QStringLiteral("軸馬オッズ");
    setUpListGrid(grid);
}

void NinkiWindow::beginList(NinkiList list, QStringView keyHeader, int rows,
                            ScrollBars scrollBars) {
    m_list = list;
    // Cut first, so that no text or mark of the list before survives in the rows kept.
    grid.cutToHeader();
    grid.setRowCount(rows);
    grid.setText(0, NinkiColKey, keyHeader.toString());
    grid.scrollBars = scrollBars;
}

ListPress NinkiWindow::press(int row, int column) {
    if (column < 0 || column >= grid.columnCount())
        return ListPress::Nothing;
    if (row == 0) {
        if (!grid.hasDataRows())
            return ListPress::Nothing;
        grid.sortAscending(column);
        return ListPress::Sorted;
    }
    if (row < 1 || row >= grid.rowCount() || !isMarkableText(grid.text(row, column)))
        return ListPress::Nothing;
    if (column == NinkiColKey) {
        const int horse = wheelAxisAt(row, column);
        if (horse == 0)
            return ListPress::Nothing;
        m_axis = horse;
        return ListPress::AxisChosen;
    }
    if (column > NinkiColWideLow)
        return ListPress::Nothing;
    if (hasOddsMark(grid, row, column))
        clearMark(grid, row, column);
    else
        grid.style(row, column).back = kSelectedOddsColour;
    return ListPress::MarkToggled;
}

int NinkiWindow::wheelAxisAt(int row, int column) const {
    // The ranks of the popularity list and the row numbers of the box list are no horses.
    if (m_list != NinkiList::Wheel || column != NinkiColKey || row < 1 || row >= grid.rowCount())
        return 0;
    return integerValue(grid.text(row, column));
}

int NinkiWindow::stepAxis(int step, int runners) {
    m_axis += step;
    if (m_axis < 1)
        m_axis = runners;
    else if (m_axis > runners)
        m_axis = 1;
    return m_axis;
}

} // namespace morv
