#include "FrmNews.h"

#include "app/AppContext.h"
#include "app/PrintOut.h"
#include "app/Twips.h"
#include "racedata/JvanImportRunner.h"
#include "racedata/KolImportRunner.h"
#include "views/GridView.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace morv::gui {
namespace {

QPointer<FrmNews> theWindow;

// Shows `items` with `current` chosen, without a signal of the change.
void fillList(QComboBox* list, const QStringList& items, int current) {
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(current);
}

} // namespace

FrmNews* FrmNews::open(AppContext& context, const Desktop& desktop, QWidget* parent) {
    if (!theWindow) {
        theWindow = new FrmNews(context, desktop, parent);
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

FrmNews::FrmNews(AppContext& context, const Desktop& desktop, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_context(context), m_desktop(desktop),
      m_model(context.settings, QDate::currentDate()) {
    setObjectName(QStringLiteral("frmNews"));
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    toolbar->setFixedHeight(twipsToPixels(kNewsToolbarTwips, this));
    toolbar->addWidget(buildTopBar());
    addToolBar(Qt::TopToolBarArea, toolbar);

    // The grid fills the window below the top bar, and follows its size.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new GridView(central);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    layout->addWidget(m_grid);
    setCentralWidget(central);
    connect(
        m_grid, &GridView::cellPressed, this,
        [this](int, int, Qt::MouseButton button, QPoint position) { pressGrid(button, position); });

    buildMenus();
    place();
    refresh();
}

QWidget* FrmNews::buildTopBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    m_days = new QComboBox(bar);
    m_days->setObjectName(QStringLiteral("Combo1_0"));
    // At least its width of old, and as wide as a stem needs in the fonts here.
    m_days->setMinimumWidth(twipsToPixels(kNewsDayListTwips, this));
    m_days->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_days, &QComboBox::activated, this, &FrmNews::chooseDay);
    layout->addWidget(m_days);
    m_races = new QComboBox(bar);
    m_races->setObjectName(QStringLiteral("Combo1_1"));
    m_races->setMinimumWidth(twipsToPixels(kNewsRaceListTwips, this));
    connect(m_races, &QComboBox::activated, this, &FrmNews::chooseRace);
    layout->addWidget(m_races);
    m_header = new QLineEdit(bar);
    m_header->setObjectName(QStringLiteral("Text1"));
    m_header->setReadOnly(true);
    QFont font(kNewsHeaderFont);
    font.setPointSizeF(kNewsHeaderPoints);
    m_header->setFont(font);
    layout->addWidget(m_header, 1);
    return bar;
}

void FrmNews::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    m_jvanSource = file->addAction(NewsSourceName(NewsSource::Jvan), this,
                                   [this] { chooseSource(NewsSource::Jvan); });
    m_kolSource = file->addAction(NewsSourceName(NewsSource::Kol), this,
                                  [this] { chooseSource(NewsSource::Kol); });
    m_jvanSource->setCheckable(true);
    m_kolSource->setCheckable(true);
    file->addSeparator();
    file->addAction(QStringLiteral("Jvan解凍"), this, &FrmNews::importJvan);
    file->addAction(QStringLiteral("KOL解凍"), this, &FrmNews::importKol);
    file->addSeparator();
    file->addAction(QStringLiteral("印刷"), this, &FrmNews::print);

    // The grid's pop-up, never in the menu bar.
    m_popUp = new QMenu(QStringLiteral("ｵﾌﾟｼｮﾝ(&O)"), this);
    m_popUp->addAction(QStringLiteral("↑前のレース"), this, &FrmNews::previousRace);
    m_popUp->addAction(QStringLiteral("次のレース↓"), this, &FrmNews::nextRace);
    m_popUp->addSeparator();
    m_popUp->addAction(QStringLiteral("閉じる"), this, &QWidget::close);

    menuBar()->addAction(QStringLiteral("前のレース↑(&B)"), this, &FrmNews::previousRace);
    menuBar()->addAction(QStringLiteral("↓次のレース(&N)"), this, &FrmNews::nextRace);
    menuBar()->addAction(QStringLiteral("閉じる(&C)"), this, &QWidget::close);
}

void FrmNews::place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const NewsPlacement placed =
        NewsWindowPlacement(pixelsToTwips(area.width(), this), pixelsToTwips(area.height(), this));
    resize(twipsToPixels(QSize(placed.width, placed.height), this));
    move(area.left() + twipsToPixels(placed.left, this),
         area.top() + twipsToPixels(placed.top, this));
}

void FrmNews::chooseDay(int item) {
    m_model.chooseDay(item);
    refresh();
}

void FrmNews::chooseRace(int item) {
    m_model.chooseRace(item);
    refresh();
}

void FrmNews::previousRace() {
    m_model.previousRace();
    refresh();
}

void FrmNews::nextRace() {
    m_model.nextRace();
    refresh();
}

void FrmNews::chooseSource(NewsSource source) {
    m_context.settings.NewsType = int16_t(source);
    m_model.List_Meetings(source);
    refresh();
}

void FrmNews::importJvan() {
    runJvanImport(this, m_desktop, m_context.settings, JvanImportMode::RaceCard);
    listDaysAgain();
}

void FrmNews::importKol() {
    runKolImport(this, m_desktop, m_context.settings, KolImportMode::RaceCard);
    listDaysAgain();
}

void FrmNews::listDaysAgain() {
    // Whatever the import did, cancelled or not.
    m_model.List_Meetings(m_model.source());
    refresh();
}

void FrmNews::print() {
    Print_Out(*this, m_desktop);
}

void FrmNews::pressGrid(Qt::MouseButton button, QPoint globalPosition) {
    if (button == Qt::RightButton && m_model.popUpAllowed())
        m_popUp->popup(globalPosition);
}

void FrmNews::refresh() {
    setWindowTitle(m_model.caption);
    m_jvanSource->setChecked(m_model.source() == NewsSource::Jvan);
    m_kolSource->setChecked(m_model.source() == NewsSource::Kol);
    fillList(m_days, m_model.dayItems(), m_model.dayItem());
    fillList(m_races, m_model.raceItems(), m_model.raceItem());
    m_header->setText(m_model.page.headerText);
    m_grid->showGrid(m_model.page.grid);
}

void FrmNews::closeEvent(QCloseEvent* event) {
    m_model.close();
    event->accept();
}

} // namespace morv::gui
