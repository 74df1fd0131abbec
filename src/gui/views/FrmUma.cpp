#include "FrmUma.h"

#include "app/AppContext.h"
#include "app/StatusPanel.h"
#include "app/Twips.h"
#include "FrmOdds.h"
#include "GridView.h"
#include "PanelStatusBar.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QToolTip>

namespace morv::gui {

FrmUma::FrmUma(AppContext& context, FrmOdds& odds)
    : QMainWindow(&odds, Qt::Window), m_context(context), m_odds(odds) {
    setObjectName(QStringLiteral("frmUma"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_grid = new GridView(this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    setCentralWidget(m_grid);
    m_status = new PanelStatusBar(this);
    setStatusBar(m_status);
    m_kindMenu = menuBar()->addMenu(QStringLiteral("連勝(&O)"));
    m_orderMenu = menuBar()->addMenu(QStringLiteral("表示(&H)"));
    QMenu* add = menuBar()->addMenu(QStringLiteral("買目追加(&K)"));
    add->addAction(QStringLiteral("買目追加"), this, &FrmUma::addBetLines);
    menuBar()->addAction(QStringLiteral("印刷(&P)"), this, [this] { m_odds.printWindow(*this); });

    connect(m_grid, &GridView::cellPressed, this,
            [this](int row, int column) { pressCell(row, column); });
    connect(m_grid, &GridView::cellHovered, this,
            [this](int row, int column) { m_grid->setToolTip(m_model.toolTip(row, column)); });
    moveToTwips(this, context.settings.frmUmaTop, context.settings.frmUmaLeft);
}

void FrmUma::rebuild() {
    const std::optional<MatrixOrder> order = matrixOrderOf(m_context.settings.UmaOdds);
    const MatrixKind kind = m_odds.model().matrixKind;
    const int race = m_odds.model().currentRace();
    if (m_odds.kolSource())
        m_model.ShowKolMatrix(kind, order.value_or(MatrixOrder::Number), race, m_odds.reloadKol());
    else
        m_model.ShowMatrix(kind, order.value_or(MatrixOrder::Number), race, m_odds.reloadRace());
    refresh();
}

void FrmUma::chooseKindItem(int item) {
    if (const std::optional<MatrixKind> kind = MatrixWindow::kindOfMenuItem(item)) {
        m_odds.setMatrixKind(*kind);
        rebuild();
    }
}

void FrmUma::chooseOrderItem(int item) {
    if (const std::optional<MatrixOrder> order = MatrixWindow::orderOfMenuItem(item)) {
        m_context.settings.UmaOdds = int16_t(*order);
        rebuild();
    }
}

void FrmUma::pressCell(int row, int column) {
    if (m_model.press(row, column))
        refresh();
}

void FrmUma::addBetLines() {
    if (m_model.addBetLines(m_context.noteBet, m_odds.model().caption, m_odds.model().raceText(),
                            m_context.settings.Money)) {
        refresh();
        m_odds.showNoteBet();
    }
}

void FrmUma::showMenu(QMenu* menu, const std::vector<MatrixMenuItem>& items) {
    menu->clear();
    for (const MatrixMenuItem& item : items) {
        if (item.caption == u"-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.caption);
        action->setCheckable(true);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
    }
}

void FrmUma::refresh() {
    setWindowTitle(m_model.caption);
    showMenu(m_kindMenu, m_model.kindMenu());
    showMenu(m_orderMenu, m_model.orderMenu());
    const QList<QAction*> kinds = m_kindMenu->actions();
    for (int i = 0; i < kinds.size(); ++i)
        connect(kinds[i], &QAction::triggered, this, [this, i] { chooseKindItem(i); });
    const QList<QAction*> orders = m_orderMenu->actions();
    for (int i = 0; i < orders.size(); ++i)
        connect(orders[i], &QAction::triggered, this, [this, i] { chooseOrderItem(i); });
    m_grid->showGrid(m_model.grid);
    m_status->showPanels(matrixStatusPanels(m_model.panels));
    resize(twipsToPixels(QSize(m_model.widthTwips, m_model.heightTwips), this));
}

void FrmUma::closeEvent(QCloseEvent* event) {
    keepNormalPosition(this, m_context.settings.frmUmaTop, m_context.settings.frmUmaLeft);
    event->accept();
}

} // namespace morv::gui
