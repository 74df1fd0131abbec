#pragma once

#include "app/Grid.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace morv::gui {

// A core grid as a table model: the texts, colours, fonts and alignments of its cells.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setGrid(const Grid& grid);
    // The font the cells' sizes apply to and the background of header cells.
    void setLook(const QFont& font, const QColor& headerBack);
    const Grid& grid() const { return m_grid; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    Grid m_grid{QString(), 0, 0};
    QColor m_headerBack;
    QFont m_font;     // the window's
    QFont m_gridFont; // the grid's own family in the window's font
};

// Draws a core grid: every cell's text (one line per line break), colours, font and alignment,
// the column widths and row heights in twips and the header cells in the button colour. Presses,
// double clicks and the cell under the mouse are forwarded with the grid's own row and column
// numbers.
class GridView : public QTableView {
    Q_OBJECT
  public:
    explicit GridView(QWidget* parent);

    // Shows `grid` anew: everything on screen comes from it.
    void showGrid(const Grid& grid);
    // The text and background colour of a cell as drawn.
    QString cellText(int row, int column) const;
    QColor cellBackground(int row, int column) const;
    int rowCount() const { return m_model.rowCount(); }

  signals:
    void cellPressed(int row, int column, Qt::MouseButton button, QPoint globalPosition);
    void cellDoubleClicked(int row, int column);
    void cellHovered(int row, int column);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    GridModel m_model;
};

} // namespace morv::gui
