#pragma once

#include "app/Desktop.h"
#include "pat/RaceContext.h"
#include "racedata/kol/Kolodz.h"
#include "views/NinkiWindow.h"
#include "views/OddsWindow.h"

#include <array>
#include <optional>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QComboBox;
class QMenu;
class QToolButton;

namespace morv::gui {

struct AppContext;
class FrmNinki;
class FrmUma;
class GridView;
class PanelStatusBar;

// The odds window "出馬表": the venue list, the race buttons, the race grid beside the side panel
// and the status panels. What it shows is the OddsWindow model's; the window draws it and
// forwards the user's actions. It holds the readers of the shown race and releases them when it
// closes. One instance at a time: open it with FrmOdds::open.
class FrmOdds : public QMainWindow {
    Q_OBJECT
  public:
    // Shows the one odds window, creating it when there is none. Without a desktop the window
    // neither prints nor shows the NoteBet window its bet lines go to.
    static FrmOdds* open(AppContext& context, QWidget* parent, const Desktop* desktop = nullptr);

    const OddsWindow& model() const { return m_model; }
    // The user's actions, as the window's controls run them.
    void chooseVenue(int index);
    void spinVenue(int step);
    void chooseRace(int race);
    void runButton(int button);
    void pressCell(int row, int column, Qt::MouseButton button, QPoint globalPosition);
    void sortBy(int column);
    void addBetLines();
    void chooseOddsSource(int oddsType);
    // Sets the matrix kind and shows the matrix window built for it.
    void showMatrix(MatrixKind kind);
    // The list window with the popularity, wheel or box list; the wheel's axis is the horse of
    // the race grid row under the mouse.
    void showList(NinkiList list);

    // For the windows opened from here: the shown race's files read anew, and the matrix kind.
    const RaceContext& reloadRace();
    // With the KOL source the windows opened from here take the KOL odds, read anew.
    bool kolSource() const { return m_model.oddsType() != 0; }
    const Kolodz& reloadKol();
    void setMatrixKind(MatrixKind kind) { m_model.matrixKind = kind; }
    // The model for the lists that take or add marks in the race grid; redraw() shows them.
    OddsWindow& oddsModel() { return m_model; }
    void redraw() { refresh(); }
    FrmUma* matrixWindow() const;
    FrmNinki* listWindow() const;
    // For this window and the ones opened from here: printing a window, and the NoteBet window
    // shown after bet lines were added.
    void printWindow(QWidget& window);
    void showNoteBet();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    FrmOdds(AppContext& context, QWidget* parent, const Desktop* desktop);
    QWidget* buildTopRow();
    void buildMenus();
    // Draws everything from the model.
    void refresh();
    void refreshVenues();
    // The venue list for the odds source of the settings.
    void fillVenues();
    // The matrix and the lists never outlive the race they were built from.
    void closeChildren();

    AppContext& m_context;
    std::optional<Desktop> m_desktop;
    OddsWindow m_model;
    RaceContext m_loaded;
    Kolodz m_kol;
    QComboBox* m_venues = nullptr;
    std::array<QToolButton*, 12> m_raceButtons{};
    std::array<QToolButton*, kOddsButtonCount> m_buttons{};
    GridView* m_raceGrid = nullptr;
    GridView* m_sidePanel = nullptr;
    PanelStatusBar* m_status = nullptr;
    QMenu* m_oddsMenu = nullptr;
    std::vector<QAction*> m_pairKindActions; // 馬連, ﾜｲﾄﾞL, ﾜｲﾄﾞH
    // 成績 and 勝馬投票券, enabled as the buttons that do the same.
    std::array<QAction*, 2> m_resultVoteActions{};
    QAction* m_patOdds = nullptr;
    QAction* m_kolOdds = nullptr;
    QPointer<FrmUma> m_matrix;
    QPointer<FrmNinki> m_list;
    int m_rowUnderMouse = 0; // of the race grid, for the wheel list
};

} // namespace morv::gui
