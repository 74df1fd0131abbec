#include "GridView.h"

#include "app/QtAlignment.h"
#include "app/Twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace morv::gui {
namespace {

QColor toQColor(const Rgb& c) {
    return QColor(c.red, c.green, c.blue);
}

Qt::ScrollBarPolicy policy(bool on) {
    return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

// Paints a cell as the grid describes it: background, then the text in its colour, font and
// alignment, a line for each line break, wrapped at the cell's width when the grid says so.
// Lighter than the style's item painting, which lays out every text for eliding.
class GridCellDelegate : public QStyledItemDelegate {
  public:
    GridCellDelegate(const GridModel& model, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
        QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        // The painter would draw the CR of a CR LF as a blank.
        if (text.contains(u'\r'))
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        int flags = index.data(Qt::TextAlignmentRole).toInt();
        if (m_model.grid().wordWrap)
            flags |= Qt::TextWordWrap;
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), flags, text);
    }

  private:
    const GridModel& m_model;
};

} // namespace

void GridModel::setGrid(const Grid& grid) {
    beginResetModel();
    m_grid = grid;
    m_gridFont = m_font;
    if (!grid.fontName.isEmpty())
        m_gridFont.setFamily(grid.fontName);
    endResetModel();
}

void GridModel::setLook(const QFont& font, const QColor& headerBack) {
    m_font = font;
    m_gridFont = font;
    m_headerBack = headerBack;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const int r = index.row();
    const int c = index.column();
    const CellStyle& style = m_grid.style(r, c);
    const bool header = m_grid.isHeader(r, c);
    switch (role) {
    case Qt::DisplayRole:
        return m_grid.text(r, c);
    case Qt::BackgroundRole:
        return style.back ? toQColor(*style.back) : (header ? m_headerBack : QColor(Qt::white));
    case Qt::ForegroundRole:
        return style.fore ? toQColor(*style.fore) : QColor(Qt::black);
    case Qt::FontRole: {
        QFont font = m_gridFont;
        font.setPointSizeF(m_grid.pointsOf(r, c));
        font.setBold(style.bold);
        font.setStrikeOut(style.strike);
        return font;
    }
    case Qt::TextAlignmentRole:
        return int(toQtAlignment(header ? HAlign::Centre : m_grid.column(c).align));
    default:
        return {};
    }
}

GridView::GridView(QWidget* parent) : QTableView(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setWordWrap(false);
    setItemDelegate(new GridCellDelegate(m_model, this));
    m_model.setLook(font(), palette().color(QPalette::Button));
    setModel(&m_model);
}

void GridView::showGrid(const Grid& grid) {
    m_model.setGrid(grid);
    const int rowHeight = twipsToPixels(kGridRowTwips, this);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int r = 0; r < grid.rowCount(); ++r)
        if (grid.rowTwips(r) != kGridRowTwips)
            setRowHeight(r, twipsToPixels(grid.rowTwips(r), this));
    for (int c = 0; c < grid.columnCount(); ++c)
        setColumnWidth(c, twipsToPixels(grid.column(c).widthTwips, this));
    const ScrollBars bars = grid.scrollBars;
    setHorizontalScrollBarPolicy(
        policy(bars == ScrollBars::Horizontal || bars == ScrollBars::Both));
    setVerticalScrollBarPolicy(policy(bars == ScrollBars::Vertical || bars == ScrollBars::Both));
}

QString GridView::cellText(int row, int column) const {
    return m_model.index(row, column).data(Qt::DisplayRole).toString();
}

QColor GridView::cellBackground(int row, int column) const {
    return m_model.index(row, column).data(Qt::BackgroundRole).value<QColor>();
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
    QTableView::mouseMoveEvent(event);
}

} // namespace morv::gui
