#include "FrmJsch.h"

#include "app/AppContext.h"
#include "app/Twips.h"
#include "JvanImportRunner.h"
#include "views/GridView.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>

namespace morv::gui {
namespace {

QPointer<FrmJsch> theWindow;

} // namespace

FrmJsch* FrmJsch::open(AppContext& context, const Desktop& desktop, QWidget* parent) {
    if (!theWindow) {
        theWindow = new FrmJsch(context, desktop, parent);
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

FrmJsch::FrmJsch(AppContext& context, const Desktop& desktop, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_context(context), m_desktop(desktop) {
    setObjectName(QStringLiteral("frmJsch"));
    setWindowTitle(m_model.caption);
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->addAction(QStringLiteral("開く"), this, &FrmJsch::openScheduleFile);
    file->addSeparator();
    file->addAction(QStringLiteral("解凍"), this, &FrmJsch::importSchedule);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    m_calendar = new QCalendarWidget(central);
    m_calendar->setObjectName(QStringLiteral("MonthView1"));
    m_calendar->setMinimumWidth(twipsToPixels(kJschCalendarWidthTwips, this));
    m_calendar->setMaximumHeight(twipsToPixels(kJschCalendarHeightTwips, this));
    m_calendar->setSelectedDate(QDate::currentDate());
    layout->addWidget(m_calendar, 0, Qt::AlignTop);
    m_list = new GridView(central);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_list, 1);
    setCentralWidget(central);

    connect(m_calendar, &QCalendarWidget::clicked, this, &FrmJsch::clickDate);
    connect(m_list, &GridView::cellPressed, this, [this](int row, int column) {
        if (row < m_model.list.fixedRows())
            sortBy(column);
        else
            clickRow(row, QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    });

    resize(twipsToPixels(QSize(kJschWidthTwips, kJschHeightTwips), this));
    moveToTwips(this, context.settings.frmSchTop, context.settings.frmSchLeft);
    load(JschFilePath(context.settings.JvanDir, QDate::currentDate().year()));
    refresh();
}

void FrmJsch::openScheduleFile() {
    const QString path = m_desktop.files.chooseFileToOpen(this, JschOpenDialog(m_context.settings));
    if (path.isEmpty())
        return;
    load(path);
    refresh();
}

void FrmJsch::importSchedule() {
    runJvanImport(this, m_desktop, m_context.settings, JvanImportMode::Schedule);
}

void FrmJsch::clickDate(QDate date) {
    const std::optional<int> row = m_model.selectDate(date);
    if (!row)
        return;
    refresh();
    m_list->scrollTo(m_list->model()->index(*row, 0));
    m_list->setFocus();
}

void FrmJsch::clickRow(int row, bool toggle) {
    m_model.selectRow(row, toggle);
    if (const QDate date = m_model.dateOfRow(row); date.isValid())
        m_calendar->setSelectedDate(date);
    m_list->setToolTip(m_model.toolTipOfRow(row));
    refresh();
}

void FrmJsch::sortBy(int column) {
    m_model.sortBy(column);
    refresh();
}

void FrmJsch::load(const QString& path) {
    const JschLoad loaded = m_model.load(path);
    if (!loaded.error.isEmpty())
        m_desktop.prompt.tell(QStringLiteral("Morv"),
                              QStringLiteral("Calendar Err ") + loaded.error, PromptIcon::None);
}

void FrmJsch::refresh() {
    // The grid is shown anew; the rows in view stay where they were.
    const int top = m_list->verticalScrollBar()->value();
    m_list->showGrid(m_model.list);
    m_list->verticalScrollBar()->setValue(top);
}

void FrmJsch::closeEvent(QCloseEvent* event) {
    keepNormalPosition(this, m_context.settings.frmSchTop, m_context.settings.frmSchLeft);
    event->accept();
}

} // namespace morv::gui
