#include "FrmMain.h"

#include "app/AppContext.h"
#include "app/Desktop.h"
#include "app/PatSession.h"
#include "app/Twips.h"
#include "BetEditorPanel.h"
#include "BetListView.h"
#include "bets/MainControlRules.h"
#include "MainMenuBar.h"
#include "MainStatusBar.h"
#include "MainToolStrip.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>

namespace morv::gui {
namespace {

constexpr int kWidthTwips = 9540;
constexpr int kHeightTwips = 5920;
constexpr int kEditorWidthTwips = 3450;

} // namespace

FrmMain::FrmMain(AppContext& context, PatSession& pat, const Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_pat(pat), m_desktop(desktop),
      m_model(context.settings, context.currentFolders, context.meetingTable),
      m_reservation(pat.clock().now().date()) {
    setObjectName(QStringLiteral("frmMain"));
    // A fixed single border without a maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    connect(&m_watchTimer, &QTimer::timeout, this, &FrmMain::watchTick);
    connect(&m_reservationClock, &QTimer::timeout, this, &FrmMain::reservationTick);
}

FrmMain::~FrmMain() = default;

void FrmMain::SetUpMainWindow() {
    setWindowTitle(QStringLiteral("Morv Vantrel"));
    setFixedSize(twipsToPixels(QSize(kWidthTwips, kHeightTwips), this));
    move(twipsToPixels(m_context.settings.frmLeft, this),
         twipsToPixels(m_context.settings.frmTop, this));
    buildParts();
    fillReservationLists();
    BuildStatusBar();
    BetListChanged();
    show();
    QCoreApplication::processEvents();
    startBetFileWatch();
}

void FrmMain::buildParts() {
    m_menus = new MainMenuBar(this);
    setMenuBar(m_menus);
    connect(m_menus, &MainMenuBar::commandTriggered, this, &FrmMain::runCommand);

    m_strip = new MainToolStrip(this);
    addToolBar(Qt::TopToolBarArea, m_strip);
    connect(m_strip, &MainToolStrip::commandTriggered, this, &FrmMain::runCommand);

    auto* centre = new QWidget(this);
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(2, 2, 2, 0);
    row->setSpacing(4);
    m_listView = new BetListView(m_model.list(), centre);
    connect(m_listView, &BetListView::popupWanted, this,
            [this](const QPoint& pos) { m_menus->menu(MainMenuId::Bets)->popup(pos); });
    row->addWidget(m_listView, 1);
    m_editor = new BetEditorPanel(m_model.editor(), m_context.settings, centre);
    m_editor->setFixedWidth(twipsToPixels(kEditorWidthTwips, this));
    connect(m_editor, &BetEditorPanel::addClicked, this, &FrmMain::addBets);
    connect(m_editor, &BetEditorPanel::modifyClicked, this, &FrmMain::modifyBet);
    row->addWidget(m_editor);
    setCentralWidget(centre);

    m_status = new MainStatusBar(this);
    setStatusBar(m_status);
    connect(m_status, &MainStatusBar::stopPanelClicked, this, [this] { m_model.requestStop(); });
}

void FrmMain::BuildStatusBar() {
    QStringList meetingNames;
    for (const MeetingInfo& meeting : m_context.meetingTable.meetings)
        meetingNames.append(meeting.name);
    m_status->rebuild(
        BuildStatusPanels(m_model.statusTexts(), m_pat.clock().now().date(), meetingNames));
}

void FrmMain::showStatusTexts() {
    m_status->showTexts(m_model.statusTexts());
}

void FrmMain::RefreshBetControls() {
    const MainControlState state{!m_model.list().isEmpty(), m_sending};
    m_strip->refresh(state);
    m_menus->refresh(state);
    centralWidget()->setEnabled(isListEditable(state));
    showStatusTexts();
}

void FrmMain::BetListChanged() {
    m_listView->render();
    RefreshBetControls();
}

void FrmMain::inform(const QString& text, PromptIcon icon) {
    m_desktop.prompt.tell(QStringLiteral("Morv"), text, icon);
}

bool FrmMain::normalPosition(int& topTwips, int& leftTwips) const {
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    topTwips = pixelsToTwips(y(), this);
    leftTwips = pixelsToTwips(x(), this);
    return true;
}

void FrmMain::closeEvent(QCloseEvent* event) {
    if (m_sending) {
        // The sending stops after the bet in progress, and the program ends then.
        event->ignore();
        m_model.requestStop();
        m_exitAfterSending = true;
        return;
    }
    event->accept();
    if (!m_exiting) {
        m_exiting = true;
        emit exitRequested();
    }
}

} // namespace morv::gui
