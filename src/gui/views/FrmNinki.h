#pragma once

#include "views/NinkiWindow.h"

#include <QMainWindow>

namespace morv::gui {

struct AppContext;
class FrmOdds;
class GridView;
class PanelStatusBar;

// The list window: the popularity, wheel or box list of the odds window's race, drawn from the
// NinkiWindow model. It belongs to the odds window, which closes it whenever the race changes.
class FrmNinki : public QMainWindow {
    Q_OBJECT
  public:
    // `axis` is the horse the wheel list starts from. The references must outlive the window.
    FrmNinki(AppContext& context, FrmOdds& odds, int axis);

    const NinkiWindow& model() const { return m_model; }
    // Builds a list from the race's files read anew: 軸馬 for `axis`, ボックス, 連勝人気.
    void showWheel(int axis);
    void showBox();
    void showPopularity();
    void stepAxis(int step);
    void pressCell(int row, int column);
    void doubleClickCell(int row, int column);
    void addBetLines();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void refresh();

    AppContext& m_context;
    FrmOdds& m_odds;
    NinkiWindow m_model;
    GridView* m_grid = nullptr;
    PanelStatusBar* m_status = nullptr;
};

} // namespace morv::gui
