#include "FrmNinki.h"

#include "app/AppContext.h"
#include "app/StatusPanel.h"
#include "app/Twips.h"
#include "FrmOdds.h"
#include "GridView.h"
#include "PanelStatusBar.h"
#include "views/KolNinki.h"
#include "views/Ninki.h"
#include "views/NinkiBetLines.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace morv::gui {

FrmNinki::FrmNinki(AppContext& context, FrmOdds& odds, int axis)
    : QMainWindow(&odds, Qt::Window), m_context(context), m_odds(odds), m_model(axis) {
    setObjectName(QStringLiteral("frmNinki"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_grid = new GridView(this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    setCentralWidget(m_grid);
    m_status = new PanelStatusBar(this);
    setStatusBar(m_status);
    menuBar()->addAction(QStringLiteral("閉じる(&C)"), this, &QWidget::close);
    QMenu* options = menuBar()->addMenu(QStringLiteral("ｵﾌﾟｼｮﾝ(&O)"));
    options->addAction(QStringLiteral("人気一覧"), this, &FrmNinki::showPopularity);
    options->addSeparator();
    options->addAction(QStringLiteral("買目追加"), this, &FrmNinki::addBetLines);
    menuBar()->addAction(QStringLiteral("前↑(&B)"), this, [this] { stepAxis(-1); });
    menuBar()->addAction(QStringLiteral("↓次&N)"), this, [this] { stepAxis(1); });

    connect(m_grid, &GridView::cellPressed, this,
            [this](int row, int column) { pressCell(row, column); });
    connect(m_grid, &GridView::cellDoubleClicked, this, &FrmNinki::doubleClickCell);
    moveToTwips(this, context.settings.frmNinkiTop, context.settings.frmNinkiLeft);
    refresh();
}

void FrmNinki::showWheel(int axis) {
    const int n = m_odds.model().runners();
    if (m_odds.kolSource() ? Kol_Nagasi(m_model, m_odds.reloadKol(), m_odds.model(), n, axis)
                           : Pat_Nagasi(m_model, m_odds.reloadRace(), m_odds.model(), n, axis))
        refresh();
}

void FrmNinki::showBox() {
    const int n = m_odds.model().runners();
    const bool drawn = m_odds.kolSource()
                           ? Kol_Box(m_model, m_odds.reloadKol(), m_odds.oddsModel(), n)
                           : Pat_Box(m_model, m_odds.reloadRace(), m_odds.oddsModel(), n);
    m_odds.redraw(); // the selection marks were taken
    if (drawn)
        refresh();
}

void FrmNinki::showPopularity() {
    const int n = m_odds.model().runners();
    if (m_odds.kolSource() ? Kol_Ninki(m_model, m_odds.reloadKol(), m_odds.model(), n)
                           : Pat_Ninki(m_model, m_odds.reloadRace(), m_odds.model(), n))
        refresh();
}

void FrmNinki::stepAxis(int step) {
    if (m_odds.kolSource() ? stepWheel(m_model, step, m_odds.reloadKol(), m_odds.model())
                           : stepWheel(m_model, step, m_odds.reloadRace(), m_odds.model()))
        refresh();
}

void FrmNinki::pressCell(int row, int column) {
    if (m_model.press(row, column) != ListPress::Nothing)
        refresh();
}

void FrmNinki::doubleClickCell(int row, int column) {
    if (m_odds.kolSource()
            ? wheelOnDoubleClick(m_model, row, column, m_odds.reloadKol(), m_odds.model())
            : wheelOnDoubleClick(m_model, row, column, m_odds.reloadRace(), m_odds.model()))
        refresh();
}

void FrmNinki::addBetLines() {
    if (AddNinkiBetLines(m_model, m_odds.oddsModel(), m_context.noteBet,
                         m_context.settings.Money)) {
        refresh();
        m_odds.redraw();
        m_odds.showNoteBet();
    }
}

void FrmNinki::refresh() {
    setWindowTitle(m_model.caption);
    m_grid->showGrid(m_model.grid);
    m_status->showPanels(ninkiStatusPanels(m_model.panels));
    resize(twipsToPixels(QSize(m_model.widthTwips, m_model.heightTwips), this));
}

void FrmNinki::closeEvent(QCloseEvent* event) {
    keepNormalPosition(this, m_context.settings.frmNinkiTop, m_context.settings.frmNinkiLeft);
    event->accept();
}

} // namespace morv::gui
