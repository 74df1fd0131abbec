#include "FrmLedger.h"

#include "accounts/Ledger.h"
#include "app/AppContext.h"
#include "app/EditorDialogs.h"
#include "app/LedgerUpdate.h"
#include "app/Twips.h"
#include "views/GridView.h"

#include <algorithm>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QValueAxis>
#include <QVBoxLayout>

namespace morv::gui {
namespace {

QPointer<FrmLedger> theWindow;

constexpr int kLedgerWidthTwips = 13000;
constexpr int kLedgerHeightTwips = 7000;
constexpr int kLedgerGridTwips = 6900;

qreal chartX(const QDate& date) {
    return qreal(date.startOfDay().toMSecsSinceEpoch());
}

} // namespace

FrmLedger* FrmLedger::open(AppContext& context, const Desktop& desktop, QWidget* parent) {
    if (!theWindow) {
        theWindow = new FrmLedger(context, desktop, parent);
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

FrmLedger::FrmLedger(AppContext& context, const Desktop& desktop, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_context(context), m_desktop(desktop) {
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(QStringLiteral("購入台帳"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildChoices(central));
    auto* split = new QSplitter(Qt::Horizontal, central);
    m_grid = new GridView(split);
    m_grid->setObjectName(QStringLiteral("LedgerGrid"));
    m_grid->setMinimumWidth(twipsToPixels(kLedgerGridTwips, this));
    split->addWidget(m_grid);
    split->addWidget(buildChart(split));
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    setCentralWidget(central);
    resize(twipsToPixels(QSize(kLedgerWidthTwips, kLedgerHeightTwips), this));

    // Every day of the ledger first; the range then spans the days it holds.
    if (!read({}, {}))
        return;
    const QDate today = desktop.clock.now().date();
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockTo(m_to);
    m_from->setDate(m_page.profitCurve.empty() ? today : m_page.profitCurve.front().date);
    m_to->setDate(m_page.profitCurve.empty() ? today : m_page.profitCurve.back().date);
}

QWidget* FrmLedger::buildChoices(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grouping = new QComboBox(row);
    m_grouping->setObjectName(QStringLiteral("cboGrouping"));
    for (const LedgerGrouping& grouping : LedgerGroupings())
        m_grouping->addItem(grouping.caption);
    connect(m_grouping, &QComboBox::activated, this, &FrmLedger::chooseGrouping);
    layout->addWidget(m_grouping);

    const auto dateEdit = [this, row](const QString& name) {
        auto* edit = new QDateEdit(row);
        edit->setObjectName(name);
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        edit->setCalendarPopup(true);
        connect(edit, &QDateEdit::dateChanged, this,
                [this] { chooseRange(m_from->date(), m_to->date()); });
        return edit;
    };
    layout->addWidget(new QLabel(QStringLiteral("期間"), row));
    m_from = dateEdit(QStringLiteral("dtpFrom"));
    layout->addWidget(m_from);
    layout->addWidget(new QLabel(QStringLiteral("～"), row));
    m_to = dateEdit(QStringLiteral("dtpTo"));
    layout->addWidget(m_to);
    layout->addStretch(1);

    auto* csv = new QPushButton(QStringLiteral("CSV出力"), row);
    csv->setObjectName(QStringLiteral("cmdCsv"));
    connect(csv, &QPushButton::clicked, this, &FrmLedger::exportCsv);
    layout->addWidget(csv);
    auto* close = new QPushButton(QStringLiteral("閉じる"), row);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close);
    return row;
}

QChartView* FrmLedger::buildChart(QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("収支累計"));
    chart->legend()->hide();
    m_series = new QLineSeries(chart);
    m_series->setPointsVisible(true);
    chart->addSeries(m_series);
    m_dateAxis = new QDateTimeAxis(chart);
    m_dateAxis->setFormat(QStringLiteral("yyyy/MM/dd"));
    chart->addAxis(m_dateAxis, Qt::AlignBottom);
    m_series->attachAxis(m_dateAxis);
    m_profitAxis = new QValueAxis(chart);
    m_profitAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(m_profitAxis, Qt::AlignLeft);
    m_series->attachAxis(m_profitAxis);
    m_chart = new QChartView(chart, parent);
    m_chart->setObjectName(QStringLiteral("LedgerChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    return m_chart;
}

void FrmLedger::chooseGrouping(int item) {
    if (item < 0 || item >= kLedgerGroupingCount)
        return;
    m_key = LedgerGroupings()[std::size_t(item)].key;
    m_grouping->setCurrentIndex(item);
    read(m_from->date(), m_to->date());
}

void FrmLedger::chooseRange(const QDate& from, const QDate& to) {
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockTo(m_to);
    m_from->setDate(from);
    m_to->setDate(to);
    read(from, to);
}

void FrmLedger::exportCsv() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        editorDialogsOf(m_desktop).chooseFileToSave(this, LedgerCsvDialog(folder, m_key));
    if (path.isEmpty())
        return;
    if (const QString error = WriteLedgerCsv(path, m_page); !error.isEmpty())
        m_desktop.prompt.tell(QStringLiteral("CSV出力"), error, PromptIcon::Warning);
}

bool FrmLedger::read(const QDate& from, const QDate& to) {
    Ledger ledger(LedgerPathBeside(m_context.iniPath()));
    QString error;
    if (!ledger.open()) {
        TellLedgerProblem(m_desktop.prompt, ledger.error());
        return false;
    }
    if (!ledger.setAsidePath().isEmpty())
        TellLedgerProblem(m_desktop.prompt, ledger.error());
    if (!ReadLedgerPage(ledger, m_key, from, to, m_page, error)) {
        TellLedgerProblem(m_desktop.prompt, error);
        return false;
    }
    showPage();
    return true;
}

void FrmLedger::showPage() {
    m_grid->showGrid(LedgerGrid(m_page));
    showCurve();
}

void FrmLedger::showCurve() {
    QList<QPointF> points;
    qint64 lowest = 0;
    qint64 highest = 0;
    for (const LedgerProfitPoint& point : m_page.profitCurve) {
        points.append({chartX(point.date), qreal(point.profit)});
        lowest = std::min(lowest, point.profit);
        highest = std::max(highest, point.profit);
    }
    m_series->replace(points);
    const QDate today = m_desktop.clock.now().date();
    QDate first = m_page.profitCurve.empty() ? today : m_page.profitCurve.front().date;
    QDate last = m_page.profitCurve.empty() ? today : m_page.profitCurve.back().date;
    // A single day still needs a span to be drawn across.
    if (first == last) {
        first = first.addDays(-1);
        last = last.addDays(1);
    }
    m_dateAxis->setRange(first.startOfDay(), last.startOfDay());
    // A tick per day while they fit, so that no date is labelled twice.
    m_dateAxis->setTickCount(int(std::clamp<qint64>(first.daysTo(last) + 1, 2, 6)));
    m_profitAxis->setRange(qreal(lowest), qreal(std::max(highest, lowest + 100)));
    m_profitAxis->applyNiceNumbers();
}

} // namespace morv::gui
