#include "FrmOdds.h"

#include "accounts/FrmNote.h"
#include "accounts/RaceVotePanel.h"
#include "app/AppContext.h"
#include "app/PrintOut.h"
#include "app/Twips.h"
#include "app/Width.h"
#include "FrmNinki.h"
#include "FrmUma.h"
#include "GridView.h"
#include "news/MeetingDays.h"
#include "PanelStatusBar.h"
#include "racedata/JvanImportRunner.h"
#include "racedata/kol/KolFiles.h"
#include "racedata/KolImportRunner.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace morv::gui {
namespace {

QPointer<FrmOdds> theWindow;

// The vote logs of the terminal's folder and the readers of the shown race.
VotePanelSources votesOf(const AppContext& context, const RaceContext& loaded) {
    return {context.settings.PatDir, context.meetingTable, loaded};
}

int screenWidthTwips(const QWidget* widget) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().width(), widget) : 0;
}

} // namespace

FrmOdds* FrmOdds::open(AppContext& context, QWidget* parent, const Desktop* desktop) {
    if (!theWindow) {
        theWindow = new FrmOdds(context, parent, desktop);
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

FrmOdds::FrmOdds(AppContext& context, QWidget* parent, const Desktop* desktop)
    : QMainWindow(parent, Qt::Window), m_context(context), m_model(context.settings, 0) {
    if (desktop)
        m_desktop.emplace(*desktop);
    setObjectName(QStringLiteral("frmOdds"));
    m_model = OddsWindow(context.settings, screenWidthTwips(this));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(buildTopRow());
    auto* grids = new QHBoxLayout;
    m_raceGrid = new GridView(central);
    m_raceGrid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_sidePanel = new GridView(central);
    m_sidePanel->setObjectName(QStringLiteral("MSFlexGrid2"));
    int raceWidth = 0;
    for (int c = 0; c < m_model.raceGrid.columnCount(); ++c)
        raceWidth += twipsToPixels(m_model.raceGrid.column(c).widthTwips, this);
    m_raceGrid->setFixedWidth(raceWidth + 2 * m_raceGrid->frameWidth());
    grids->addWidget(m_raceGrid);
    grids->addWidget(m_sidePanel, 1);
    layout->addLayout(grids, 1);
    setCentralWidget(central);
    m_status = new PanelStatusBar(this);
    setStatusBar(m_status);
    buildMenus();

    connect(m_raceGrid, &GridView::cellPressed, this, &FrmOdds::pressCell);
    connect(m_raceGrid, &GridView::cellHovered, this,
            [this](int row, int) { m_rowUnderMouse = row; });
    connect(m_raceGrid, &GridView::cellDoubleClicked, this, [this](int row, int column) {
        m_rowUnderMouse = row;
        if (m_model.opensWheelOnDoubleClick(row, column))
            showList(NinkiList::Wheel);
    });

    resize(twipsToPixels(QSize(m_model.widthTwips, m_model.heightTwips), this));
    moveToTwips(this, context.settings.frmOddsTop, context.settings.frmOddsLeft);
    fillVenues();
    refreshVenues();
    refresh();
}

void FrmOdds::fillVenues() {
    const Settings& settings = m_context.settings;
    m_model.fillVenues(settings, m_context.meetingTable,
                       ListMeetingDays(settings.KolDir, u'*' + kKolOddsExtension));
}

QWidget* FrmOdds::buildTopRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_venues = new QComboBox(row);
    m_venues->setObjectName(QStringLiteral("Combo1"));
    m_venues->setMinimumContentsLength(8);
    connect(m_venues, &QComboBox::activated, this, &FrmOdds::chooseVenue);
    layout->addWidget(m_venues);
    for (int step : {-1, 1}) {
        auto* spin = new QToolButton(row);
        spin->setArrowType(step < 0 ? Qt::UpArrow : Qt::DownArrow);
        spin->setObjectName(step < 0 ? QStringLiteral("UpDown1Up") : QStringLiteral("UpDown1Down"));
        connect(spin, &QToolButton::clicked, this, [this, step] { spinVenue(step); });
        layout->addWidget(spin);
    }
    auto* races = new QButtonGroup(row);
    races->setExclusive(true);
    for (int i = 0; i < 12; ++i) {
        auto* button = new QToolButton(row);
        button->setObjectName(QStringLiteral("Option1_%1").arg(i));
        button->setText(QStringLiteral("%1R").arg(i + 1));
        button->setToolTip(width::widen(QString::number(i + 1)) + QStringLiteral("Ｒ"));
        button->setCheckable(true);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        races->addButton(button, i);
        connect(button, &QToolButton::clicked, this, [this, i] { chooseRace(i + 1); });
        layout->addWidget(button);
        m_raceButtons[std::size_t(i)] = button;
    }
    for (int i = 0; i < kOddsButtonCount; ++i) {
        auto* button = new QToolButton(row);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setText(oddsButtons()[std::size_t(i)].caption);
        button->setToolTip(oddsButtons()[std::size_t(i)].toolTip);
        connect(button, &QToolButton::clicked, this, [this, i] { runButton(i); });
        layout->addWidget(button);
        m_buttons[std::size_t(i)] = button;
    }
    layout->addStretch(1);
    return row;
}

void FrmOdds::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(QStringLiteral("印刷"), this, [this] { printWindow(*this); })
        ->setEnabled(m_desktop.has_value());
    file->addSeparator();
    m_patOdds = file->addAction(QStringLiteral("PATオッズ"), this, [this] { chooseOddsSource(0); });
    m_kolOdds = file->addAction(QStringLiteral("KOLオッズ"), this, [this] { chooseOddsSource(1); });
    m_patOdds->setCheckable(true);
    m_kolOdds->setCheckable(true);
    file->addSeparator();
    const auto importJvan = [this] {
        runJvanImport(this, *m_desktop, m_context.settings, JvanImportMode::RaceCard);
    };
    file->addAction(QStringLiteral("Jvan解凍"), this, importJvan)
        ->setEnabled(m_desktop.has_value());
    const auto importKol = [this] {
        runKolImport(this, *m_desktop, m_context.settings, KolImportMode::Odds);
    };
    file->addAction(QStringLiteral("KOL解凍"), this, importKol)->setEnabled(m_desktop.has_value());

    QMenu* sort = menuBar()->addMenu(QStringLiteral("ソート(&S)"));
    int next = 0;
    for (const SortMenuItem& item : oddsSortMenu()) {
        if (item.item > next)
            sort->addSeparator();
        next = item.item + 1;
        const int column = item.column;
        sort->addAction(item.caption, this, [this, column] { sortBy(column); });
    }

    m_oddsMenu = menuBar()->addMenu(QStringLiteral("オッズ(&O)"));
    m_oddsMenu->addAction(QStringLiteral("軸馬"), this, [this] { showList(NinkiList::Wheel); });
    m_oddsMenu->addAction(QStringLiteral("ボックス"), this, [this] { showList(NinkiList::Box); });
    m_oddsMenu->addAction(QStringLiteral("連勝人気"), this,
                          [this] { showList(NinkiList::Popularity); });
    m_oddsMenu->addSeparator();
    const auto matrixAction = [this](const QString& caption, MatrixKind kind) {
        return m_oddsMenu->addAction(caption, this, [this, kind] { showMatrix(kind); });
    };
    matrixAction(QStringLiteral("枠連"), MatrixKind::Bracket);
    m_pairKindActions.push_back(matrixAction(QStringLiteral("馬連"), MatrixKind::Quinella));
    m_oddsMenu->addSeparator();
    m_pairKindActions.push_back(matrixAction(QStringLiteral("ﾜｲﾄﾞL"), MatrixKind::WideLow));
    m_pairKindActions.push_back(matrixAction(QStringLiteral("ﾜｲﾄﾞH"), MatrixKind::WideHigh));
    m_oddsMenu->addSeparator();
    m_resultVoteActions = {
        m_oddsMenu->addAction(QStringLiteral("成績"), this, [this] { runButton(3); }),
        m_oddsMenu->addAction(QStringLiteral("勝馬投票券"), this, [this] { runButton(4); })};

    menuBar()->addAction(QStringLiteral("買目追加(&K)"), this, &FrmOdds::addBetLines);
    menuBar()->addAction(QStringLiteral("閉じる(&C)"), this, &QWidget::close);
}

void FrmOdds::refreshVenues() {
    m_venues->clear();
    m_venues->addItems(m_model.venueItems());
    m_venues->setCurrentIndex(m_model.venueIndex());
    m_patOdds->setChecked(m_model.oddsType() == 0);
    m_kolOdds->setChecked(m_model.oddsType() == 1);
}

void FrmOdds::refresh() {
    setWindowTitle(m_model.caption);
    for (int r = 1; r <= 12; ++r) {
        QToolButton* button = m_raceButtons[std::size_t(r - 1)];
        button->setEnabled(m_model.raceEnabled(r));
        if (!m_model.raceEnabled(r) && button->isChecked()) {
            button->group()->setExclusive(false);
            button->setChecked(false);
            button->group()->setExclusive(true);
        }
    }
    for (int b = 0; b < kOddsButtonCount; ++b)
        m_buttons[std::size_t(b)]->setEnabled(m_model.buttonEnabled(b));
    m_oddsMenu->setEnabled(m_model.oddsMenuEnabled());
    for (QAction* action : m_pairKindActions)
        action->setEnabled(m_model.pairKindsEnabled());
    m_resultVoteActions[0]->setEnabled(m_model.buttonEnabled(3));
    m_resultVoteActions[1]->setEnabled(m_model.buttonEnabled(4));
    m_raceGrid->showGrid(m_model.raceGrid);
    m_sidePanel->showGrid(m_model.sidePanel);
    m_status->showPanels(oddsStatusPanels(m_model.panels));
}

FrmUma* FrmOdds::matrixWindow() const {
    return m_matrix;
}

FrmNinki* FrmOdds::listWindow() const {
    return m_list;
}

void FrmOdds::closeChildren() {
    if (m_matrix)
        m_matrix->close();
    if (m_list)
        m_list->close();
}

void FrmOdds::chooseVenue(int index) {
    closeChildren();
    m_model.chooseVenue(index, ReadMeetingInfo(m_context.settings.PatDir));
    m_loaded = RaceContext();
    m_kol = Kolodz();
    m_venues->setCurrentIndex(m_model.venueIndex());
    refresh();
}

void FrmOdds::spinVenue(int step) {
    const int next = m_model.spunVenue(step);
    if (next >= 0)
        chooseVenue(next);
}

void FrmOdds::chooseRace(int race) {
    if (m_model.venueIndex() == 0 || !m_model.raceEnabled(race))
        return;
    closeChildren();
    m_raceButtons[std::size_t(race - 1)]->setChecked(true);
    m_loaded.LoadRace(m_context.settings, m_model.venueName(), race);
    if (kolSource()) {
        m_kol.Kol_Info(m_context.settings.KolDir, m_model.venueName(), race);
        m_model.showKolRace(race, m_kol);
    } else {
        m_model.showRace(race, m_loaded);
        m_model.showVotesUnlessResult(votesOf(m_context, m_loaded));
    }
    resize(width(), twipsToPixels(m_model.heightTwips, this));
    refresh();
}

const RaceContext& FrmOdds::reloadRace() {
    m_loaded.LoadRace(m_context.settings, m_model.venueName(), m_model.currentRace());
    return m_loaded;
}

const Kolodz& FrmOdds::reloadKol() {
    m_kol.Kol_Info(m_context.settings.KolDir, m_model.venueName(), m_model.currentRace());
    return m_kol;
}

void FrmOdds::showMatrix(MatrixKind kind) {
    m_model.matrixKind = kind;
    if (!m_matrix)
        m_matrix = new FrmUma(m_context, *this);
    m_matrix->rebuild();
    m_matrix->show();
    m_matrix->raise();
}

void FrmOdds::showList(NinkiList list) {
    const int horse = m_model.horseOfRow(m_rowUnderMouse);
    if (!m_list)
        m_list = new FrmNinki(m_context, *this, m_model.horseOfRow(m_rowUnderMouse));
    switch (list) {
    case NinkiList::Wheel:
        m_list->showWheel(horse);
        break;
    case NinkiList::Box:
        m_list->showBox();
        break;
    case NinkiList::Popularity:
    case NinkiList::None:
        m_list->showPopularity();
        break;
    }
    m_list->show();
    m_list->raise();
}

void FrmOdds::runButton(int button) {
    switch (button) {
    case 0:
    case 1:
    case 2:
        showMatrix(MatrixKind(button));
        return;
    case 3:
        m_model.showResults(m_loaded);
        break;
    case 4:
        m_model.showVotes(votesOf(m_context, m_loaded));
        break;
    case 5:
        close();
        return;
    default:
        return;
    }
    refresh();
}

void FrmOdds::pressCell(int row, int column, Qt::MouseButton button, QPoint globalPosition) {
    m_rowUnderMouse = row;
    const GridPress press = m_model.press(
        row, column, button == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
    if (press == GridPress::PopUpOddsMenu)
        m_oddsMenu->popup(globalPosition);
    else if (press != GridPress::Nothing)
        refresh();
}

void FrmOdds::sortBy(int column) {
    m_model.sortBy(column);
    refresh();
}

void FrmOdds::addBetLines() {
    if (m_model.addBetLines(m_context.noteBet, m_context.settings.Money)) {
        refresh();
        showNoteBet();
    }
}

void FrmOdds::printWindow(QWidget& window) {
    if (m_desktop)
        Print_Out(window, *m_desktop);
}

void FrmOdds::showNoteBet() {
    // Beside the main window, not owned by this one: NoteBet stays when the odds window closes.
    FrmNote::showAddedLines(m_context, m_desktop ? &*m_desktop : nullptr, parentWidget());
}

void FrmOdds::chooseOddsSource(int oddsType) {
    closeChildren();
    m_context.settings.OddsType = int16_t(oddsType);
    fillVenues();
    m_loaded = RaceContext();
    m_kol = Kolodz();
    refreshVenues();
    refresh();
}

void FrmOdds::closeEvent(QCloseEvent* event) {
    keepNormalPosition(this, m_context.settings.frmOddsTop, m_context.settings.frmOddsLeft);
    closeChildren();
    m_loaded = RaceContext();
    m_kol = Kolodz();
    event->accept();
}

} // namespace morv::gui
