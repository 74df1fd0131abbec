#pragma once

#include "app/Desktop.h"
#include "racedata/jravan/JschWindow.h"

#include <QMainWindow>

class QCalendarWidget;

namespace morv::gui {

struct AppContext;
class GridView;

// The calendar window (frmJsch): the year's special and graded races from the JRA-VAN schedule
// file beside a month calendar, drawn from the JschWindow model. A date clicked in the calendar
// finds its first race; a race clicked shows its date.
class FrmJsch : public QMainWindow {
    Q_OBJECT
  public:
    // Shows the one calendar window, creating it when there is none: this year's schedule of
    // the settings' JRA-VAN folder, the calendar on today.
    static FrmJsch* open(AppContext& context, const Desktop& desktop, QWidget* parent);

    const JschWindow& model() const { return m_model; }
    QCalendarWidget* calendar() const { return m_calendar; }
    GridView* list() const { return m_list; }

    // The user's actions, as the window's controls run them.
    void openScheduleFile(); // 開く
    void importSchedule();   // 解凍
    void clickDate(QDate date);
    void clickRow(int row, bool toggle);
    void sortBy(int column);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    FrmJsch(AppContext& context, const Desktop& desktop, QWidget* parent);
    void load(const QString& path);
    void refresh();

    AppContext& m_context;
    Desktop m_desktop;
    JschWindow m_model;
    QCalendarWidget* m_calendar = nullptr;
    GridView* m_list = nullptr;
};

} // namespace morv::gui
