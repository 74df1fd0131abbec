#pragma once

#include "app/Desktop.h"
#include "news/NewsWindow.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;

namespace morv::gui {

struct AppContext;
class GridView;

// The news window (frmNews): a meeting day and a race chosen in the top bar, the race's header
// line beside them and the news grid below, drawn from the NewsWindow model. The lists, the
// menus and the grid's pop-up forward the user's choices to the model.
class FrmNews : public QMainWindow {
    Q_OBJECT
  public:
    // Shows the one news window, creating it when there is none.
    static FrmNews* open(AppContext& context, const Desktop& desktop, QWidget* parent);

    const NewsWindow& model() const { return m_model; }
    QComboBox* dayList() const { return m_days; }
    QComboBox* raceList() const { return m_races; }
    QLineEdit* headerLine() const { return m_header; }
    GridView* grid() const { return m_grid; }
    QMenu* popUpMenu() const { return m_popUp; }

    // The user's actions, as the window's controls run them.
    void chooseDay(int item);
    void chooseRace(int item);
    void previousRace();
    void nextRace();
    void chooseSource(NewsSource source);
    void importJvan(); // Jvan解凍
    void importKol();  // KOL解凍
    void print();      // 印刷
    // A press on the grid: the right button pops up the race menu over runner rows.
    void pressGrid(Qt::MouseButton button, QPoint globalPosition);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    FrmNews(AppContext& context, const Desktop& desktop, QWidget* parent);
    QWidget* buildTopBar();
    void buildMenus();
    void place();
    void refresh();
    void listDaysAgain();

    AppContext& m_context;
    Desktop m_desktop;
    NewsWindow m_model;
    QComboBox* m_days = nullptr;
    QComboBox* m_races = nullptr;
    QLineEdit* m_header = nullptr;
    GridView* m_grid = nullptr;
    QMenu* m_popUp = nullptr;
    QAction* m_jvanSource = nullptr;
    QAction* m_kolSource = nullptr;
};

} // namespace morv::gui
