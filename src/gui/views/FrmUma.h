#pragma once

#include "views/MatrixWindow.h"

#include <QMainWindow>

class QMenu;

namespace morv::gui {

struct AppContext;
class FrmOdds;
class GridView;
class PanelStatusBar;

// The matrix window: the two-horse odds of the odds window's race, drawn from the MatrixWindow
// model. It belongs to the odds window, which closes it whenever the race changes; each kind or
// order chosen here rebuilds it from the race's files read anew.
class FrmUma : public QMainWindow {
    Q_OBJECT
  public:
    // The references must outlive the window.
    FrmUma(AppContext& context, FrmOdds& odds);

    const MatrixWindow& model() const { return m_model; }
    // Builds the matrix of the odds window's kind in the settings' order from the race's files.
    void rebuild();
    // The items of the menus 連勝(&O) and 表示(&H).
    void chooseKindItem(int item);
    void chooseOrderItem(int item);
    void pressCell(int row, int column);
    void addBetLines();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void refresh();
    static void showMenu(QMenu* menu, const std::vector<MatrixMenuItem>& items);

    AppContext& m_context;
    FrmOdds& m_odds;
    MatrixWindow m_model;
    GridView* m_grid = nullptr;
    PanelStatusBar* m_status = nullptr;
    QMenu* m_kindMenu = nullptr;
    QMenu* m_orderMenu = nullptr;
};

} // namespace morv::gui
