#pragma once

#include "accounts/LedgerWindow.h"
#include "app/Desktop.h"

#include <QMainWindow>

class QChartView;
class QComboBox;
class QDateEdit;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace morv::gui {

struct AppContext;
class GridView;

// The purchase ledger window (購入台帳): the sums of the ledger beside the settings file grouped
// as chosen over a date range, the cumulative profit as a line chart and its CSV export. What it
// shows comes from the core's LedgerPage; the window draws it and forwards the choices. A ledger
// that cannot be opened or read is told and the window shows nothing of it. Modeless, one
// instance at a time: open it with FrmLedger::open.
class FrmLedger : public QMainWindow {
    Q_OBJECT
  public:
    // Shows the one ledger window, creating it when there is none: every day of the ledger by
    // day.
    static FrmLedger* open(AppContext& context, const Desktop& desktop, QWidget* parent);

    const LedgerPage& page() const { return m_page; }
    GridView* grid() const { return m_grid; }
    QLineSeries* profitSeries() const { return m_series; }

    // The user's actions, as the window's controls run them.
    void chooseGrouping(int item);
    void chooseRange(const QDate& from, const QDate& to);
    void exportCsv(); // CSV出力

  private:
    FrmLedger(AppContext& context, const Desktop& desktop, QWidget* parent);
    QWidget* buildChoices(QWidget* parent);
    QChartView* buildChart(QWidget* parent);
    // Reads the page of the chosen grouping and range and shows it; false when the ledger could
    // not be read, which is told.
    bool read(const QDate& from, const QDate& to);
    void showPage();
    void showCurve();

    AppContext& m_context;
    Desktop m_desktop;
    LedgerPage m_page;
    LedgerKey m_key = LedgerKey::Day;
    QComboBox* m_grouping = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    GridView* m_grid = nullptr;
    QChartView* m_chart = nullptr;
    QLineSeries* m_series = nullptr;
    QDateTimeAxis* m_dateAxis = nullptr;
    QValueAxis* m_profitAxis = nullptr;
};

} // namespace morv::gui
