#include "FrmPdk.h"

#include "app/AppContext.h"
#include "app/FixedDialog.h"
#include "app/PatSession.h"
#include "app/Twips.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morv::gui {
namespace {

constexpr QSize kSizeTwips(6700, 4100);
constexpr int kLabelColumnTwips = 1200;
constexpr int kRaceColumnTwips = 400;
constexpr int kRowTwips = 300;
constexpr qreal kGridFontPoints = 10.5;

bool isFixedCell(int row, int column) {
    return row == kPadockHeaderRow || column == 0;
}

} // namespace

// The own prompt is a member made before the reference to it.
FrmPdk::FrmPdk(AppContext& context, PatSession& pat, QWidget* parent)
    : QDialog(parent), m_context(context), m_pat(pat), m_messageBoxes(this),
      m_prompt(m_messageBoxes), m_form(context.meetingTable, context.settings.PatDir) {
    buildWindow();
}

FrmPdk::FrmPdk(AppContext& context, PatSession& pat, UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_context(context), m_pat(pat), m_messageBoxes(this), m_prompt(prompt),
      m_form(context.meetingTable, context.settings.PatDir) {
    buildWindow();
}

void FrmPdk::buildWindow() {
    setObjectName(QStringLiteral("frmPdk"));
    setWindowTitle(QStringLiteral("パドック"));

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    for (const QString& caption : m_form.tabCaptions())
        m_tabs->addTab(caption);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_form.selectTab(index);
        showGrid();
    });
    m_grid = buildGrid();

    const std::array<QString, 3> captions = {QStringLiteral("送出"), QStringLiteral("送出通信"),
                                             QStringLiteral("閉じる")};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        m_commands[i] = new QPushButton(captions[i], this);
        m_commands[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        m_commands[i]->setAutoDefault(false);
        buttons->addWidget(m_commands[i]);
    }
    connect(m_commands[0], &QPushButton::clicked, this, [this] { send(PadockSendMode::Send); });
    connect(m_commands[1], &QPushButton::clicked, this,
            [this] { send(PadockSendMode::SendReceive); });
    connect(m_commands[2], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    showGrid();
    makeFixedDialog(*this, kSizeTwips);
}

QTableWidget* FrmPdk::buildGrid() {
    auto* grid = new QTableWidget(kPadockRows, kPadockColumns, this);
    grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    // Hidden headers still hold the sections' sizes: their minimums must not widen the races.
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
    }
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    // A fixed-pitch Japanese font keeps "10R" within a race's narrow column.
    QFont font = grid->font();
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")});
    font.setPointSizeF(kGridFontPoints);
    grid->setFont(font);
    grid->setTextElideMode(Qt::ElideNone);

    int width = 0;
    for (int column = 0; column < kPadockColumns; ++column) {
        const int pixels = twipsToPixels(column == 0 ? kLabelColumnTwips : kRaceColumnTwips, grid);
        grid->setColumnWidth(column, pixels);
        width += pixels;
    }
    int height = 0;
    for (int row = 0; row < kPadockRows; ++row) {
        grid->setRowHeight(row, twipsToPixels(kRowTwips, grid));
        height += grid->rowHeight(row);
    }
    const int frame = 2 * grid->frameWidth();
    grid->setFixedSize(width + frame, height + frame);

    for (int row = 0; row < kPadockRows; ++row) {
        for (int column = 0; column < kPadockColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignCenter);
            if (isFixedCell(row, column))
                item->setBackground(grid->palette().button());
            grid->setItem(row, column, item);
        }
    }
    grid->viewport()->installEventFilter(this);
    return grid;
}

void FrmPdk::showGrid() {
    const PadockSheet& sheet = m_form.grid();
    for (int row = 0; row < kPadockRows; ++row) {
        for (int column = 0; column < kPadockColumns; ++column)
            m_grid->item(row, column)->setText(sheet.cell(row, column));
    }
}

bool FrmPdk::eventFilter(QObject* watched, QEvent* event) {
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched != m_grid->viewport() || !press)
        return QDialog::eventFilter(watched, event);
    // Both presses of a double click count, as two single clicks would.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex cell = m_grid->indexAt(mouse->position().toPoint());
    const bool left = mouse->button() == Qt::LeftButton;
    if (!m_sending && cell.isValid() && (left || mouse->button() == Qt::RightButton)) {
        m_form.click(cell.row(), cell.column(), left ? PadockButton::Left : PadockButton::Right);
        showGrid();
    }
    return true;
}

void FrmPdk::send(PadockSendMode mode) {
    if (m_sending)
        return;
    PatDriver* driver = m_pat.driverOrTell();
    if (!driver)
        return;
    // The driver's waits handle this dialog's events: no second send may start meanwhile.
    m_sending = true;
    for (QPushButton* command : m_commands)
        command->setEnabled(false);
    Padock padock(m_context.settings, *driver, [this](const PadockNotice& notice) {
        m_prompt.tell(QStringLiteral("Morv"), notice.text,
                      notice.icon == PadockNotice::Icon::Error ? PromptIcon::Error
                                                               : PromptIcon::Warning);
    });
    const PadockSendResult result =
        padock.Padock_Send(mode, m_form.store(), m_context.meetingTable);
    if (result.meetings)
        m_context.meetingTable = *result.meetings;
    for (QPushButton* command : m_commands)
        command->setEnabled(true);
    m_sending = false;
    // The terminal's windows had the focus.
    raise();
    activateWindow();
}

void FrmPdk::done(int result) {
    if (!m_sending)
        QDialog::done(result);
}

} // namespace morv::gui
