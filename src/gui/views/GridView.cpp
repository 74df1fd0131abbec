#include "GridView.h"

#include "app/QtAlignment.h"
#include "app/Twips.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace morv::gui {
namespace {

QColor toQColor(const Rgb& c) {
    return QColor(c.red, c.green, c.blue);
}

Qt::ScrollBarPolicy policy(bool on) {
    return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

} // namespace

GridView::GridView(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setWordWrap(false);
}

void GridView::showGrid(const Grid& grid) {
    setUpdatesEnabled(false);
    setRowCount(grid.rowCount());
    setColumnCount(grid.columnCount());
    const int rowHeight = twipsToPixels(kGridRowTwips, this);
    for (int c = 0; c < grid.columnCount(); ++c)
        setColumnWidth(c, twipsToPixels(grid.column(c).widthTwips, this));
    const QColor headerBack = palette().color(QPalette::Button);
    for (int r = 0; r < grid.rowCount(); ++r) {
        setRowHeight(r, rowHeight);
        for (int c = 0; c < grid.columnCount(); ++c) {
            const GridCell& cell = grid.cell(r, c);
            const bool header = grid.isHeader(r, c);
            QTableWidgetItem* item = this->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                setItem(r, c, item);
            }
            item->setText(cell.text);
            item->setBackground(cell.style.back ? toQColor(*cell.style.back)
                                                : (header ? headerBack : QColor(Qt::white)));
            item->setForeground(cell.style.fore ? toQColor(*cell.style.fore) : QColor(Qt::black));
            QFont font = this->font();
            font.setPointSizeF(grid.pointsOf(r, c));
            font.setBold(cell.style.bold);
            font.setStrikeOut(cell.style.strike);
            item->setFont(font);
            item->setTextAlignment(toQtAlignment(header ? HAlign::Centre : grid.column(c).align));
        }
    }
    const ScrollBars bars = grid.scrollBars;
    setHorizontalScrollBarPolicy(
        policy(bars == ScrollBars::Horizontal || bars == ScrollBars::Both));
    setVerticalScrollBarPolicy(policy(bars == ScrollBars::Vertical || bars == ScrollBars::Both));
    setUpdatesEnabled(true);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit cellPressed(index.row(), index.column(), event->button(),
                         event->globalPosition().toPoint());
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit cellDoubleClicked(index.row(), index.column());
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit cellHovered(index.row(), index.column());
    QTableWidget::mouseMoveEvent(event);
}

} // namespace morv::gui
