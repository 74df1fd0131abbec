#pragma once

#include "app/Grid.h"

#include <QTableWidget>

namespace morv::gui {

// Draws a core grid: every cell's text, colours, font and alignment, the column widths in twips
// and the header cells in the button colour. Presses, double clicks and the cell under the
// mouse are forwarded with the grid's own row and column numbers.
class GridView : public QTableWidget {
    Q_OBJECT
  public:
    explicit GridView(QWidget* parent);

    // Shows `grid` anew: everything on screen comes from it.
    void showGrid(const Grid& grid);

  signals:
    void cellPressed(int row, int column, Qt::MouseButton button, QPoint globalPosition);
    void cellDoubleClicked(int row, int column);
    void cellHovered(int row, int column);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace morv::gui
