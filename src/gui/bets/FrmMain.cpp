#include "FrmMain.h"

#include "app/AppContext.h"
#include "app/Twips.h"
#include "bets/StatusPanels.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

namespace morv::gui {
namespace {

constexpr int kWidthTwips = 9540;
constexpr int kHeightTwips = 5920;
constexpr int kToolbarHeightTwips = 615;

Qt::Alignment toQt(HAlign align) {
    switch (align) {
    case HAlign::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case HAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case HAlign::Centre:
        break;
    }
    return Qt::AlignCenter;
}

} // namespace

FrmMain::FrmMain(AppContext& context, QWidget* parent) : QMainWindow(parent), m_context(context) {
    setObjectName(QStringLiteral("frmMain"));
    // A fixed single border without a maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
}

void FrmMain::SetUpMainWindow() {
    setWindowTitle(QStringLiteral("Morv Vantrel"));
    setFixedSize(twipsToPixels(QSize(kWidthTwips, kHeightTwips), this));
    move(twipsToPixels(m_context.settings.frmLeft, this),
         twipsToPixels(m_context.settings.frmTop, this));
    buildMenus();
    buildButtons();
    BuildStatusBar();
    show();
}

void FrmMain::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("Menu_F"));
    QAction* forcedExit = file->addAction(QStringLiteral("強制終了"));
    forcedExit->setObjectName(QStringLiteral("Menu_F_Exit"));
    connect(forcedExit, &QAction::triggered, this, &FrmMain::exitRequested);
}

void FrmMain::buildButtons() {
    auto* strip = new QToolBar(this);
    strip->setObjectName(QStringLiteral("Toolbar1"));
    strip->setMovable(false);
    strip->setFixedHeight(twipsToPixels(kToolbarHeightTwips, this));
    addToolBar(Qt::TopToolBarArea, strip);

    const QString caption = QStringLiteral("終了");
    auto* exitButton = new QPushButton(caption, strip);
    exitButton->setObjectName(QStringLiteral("Command1_7"));
    exitButton->setToolTip(caption);
    strip->addWidget(exitButton);
    connect(exitButton, &QPushButton::clicked, this, &FrmMain::exitRequested);
}

void FrmMain::BuildStatusBar() {
    QStringList meetingNames;
    for (const MeetingInfo& meeting : m_context.meetingTable.meetings)
        meetingNames.append(meeting.name);
    const StatusTexts texts{QStringLiteral("送出モード"), VersionPanelText(), QString()};
    const auto panels = BuildStatusPanels(texts, QDate::currentDate(), meetingNames);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const StatusPanel& panel = panels[i];
        auto* label = new QLabel(panel.text, bar);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setAlignment(toQt(panel.align));
        label->setFrameStyle(QFrame::Panel | (panel.raised ? QFrame::Raised : QFrame::Sunken));
        if (panel.widthTwips > 0)
            label->setFixedWidth(twipsToPixels(panel.widthTwips, this));
        // The first panel takes what the others leave.
        bar->addPermanentWidget(label, panel.widthTwips > 0 ? 0 : 1);
    }
    setStatusBar(bar);
}

bool FrmMain::normalPosition(int& topTwips, int& leftTwips) const {
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    topTwips = pixelsToTwips(y(), this);
    leftTwips = pixelsToTwips(x(), this);
    return true;
}

void FrmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!m_exiting) {
        m_exiting = true;
        emit exitRequested();
    }
}

} // namespace morv::gui
