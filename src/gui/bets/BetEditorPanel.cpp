#include "BetEditorPanel.h"

#include "app/Settings.h"
#include "bets/AmountBox.h"
#include "bets/EditorChoices.h"
#include "bets/EditorState.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace morv::gui {
namespace {

constexpr int kClearKey = 10;

QGroupBox* frame(const QString& name, const QString& caption, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    return box;
}

template <typename Layout> Layout* tightLayout(QWidget* owner) {
    auto* layout = new Layout(owner);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    return layout;
}

} // namespace

BetEditorPanel::BetEditorPanel(EditorState& state, Settings& settings, QWidget* parent)
    : QWidget(parent), m_state(state), m_settings(settings) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(buildChoiceFrame());
    layout->addWidget(buildNumberFrame(), 1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(2);
    bottom->addWidget(buildModeFrame());
    bottom->addWidget(buildEntryFrame(), 1);
    layout->addLayout(bottom);
    render();
}

QWidget* BetEditorPanel::buildChoiceFrame() {
    QGroupBox* box = frame(QStringLiteral("Frame1"), QStringLiteral("買目編集"), this);
    auto* grid = tightLayout<QGridLayout>(box);
    const std::array<QStringList, 4> entries{editor::venueEntries(), editor::dayEntries(),
                                             editor::raceEntries(), editor::typeEntries()};
    for (std::size_t i = 0; i < m_combos.size(); ++i) {
        auto* combo = new QComboBox(box);
        combo->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        combo->addItems(entries[i]);
        combo->setMaxVisibleItems(13);
        grid->addWidget(combo, int(i / 2), int(i % 2));
        m_combos[i] = combo;
    }
    connect(m_combos[0], &QComboBox::activated, this, [this](int i) { m_state.venue = i; });
    connect(m_combos[1], &QComboBox::activated, this, [this](int i) { m_state.day = i; });
    connect(m_combos[2], &QComboBox::activated, this, [this](int i) { m_state.race = i; });
    connect(m_combos[3], &QComboBox::activated, this, [this](int i) {
        chooseType(m_state, i);
        render();
    });
    return box;
}

QWidget* BetEditorPanel::buildNumberFrame() {
    QGroupBox* box = frame(QStringLiteral("Frame2"), QStringLiteral("枠/馬  軸/相手"), this);
    auto* row = tightLayout<QHBoxLayout>(box);
    const std::array<QString, 2> tips{QStringLiteral("単勝/複勝/枠馬ワ"),
                                      QStringLiteral("枠連/馬連/ﾜｲﾄﾞ相手馬")};
    const std::array<NumberList*, 2> numbers{&m_state.first, &m_state.partner};
    for (std::size_t i = 0; i < m_numbers.size(); ++i) {
        auto* view = new QListWidget(box);
        view->setObjectName(QStringLiteral("List1_%1").arg(i));
        view->setToolTip(tips[i]);
        row->addWidget(view);
        m_numbers[i] = view;
        NumberList* list = numbers[i];
        connect(view, &QListWidget::itemChanged, this,
                [this, view, list](QListWidgetItem* item) { takeTick(view, *list, item); });
    }
    return box;
}

QWidget* BetEditorPanel::buildModeFrame() {
    QGroupBox* box = frame(QStringLiteral("Frame3"), QStringLiteral("複数設定"), this);
    auto* column = tightLayout<QVBoxLayout>(box);
    m_modeGroup = new QButtonGroup(this);
    const std::array<QString, 3> captions{QStringLiteral("通常"), QStringLiteral("軸流"),
                                          QStringLiteral("BOX")};
    for (std::size_t i = 0; i < m_modes.size(); ++i) {
        auto* button = new QRadioButton(captions[i], box);
        button->setObjectName(QStringLiteral("Option1_%1").arg(i));
        m_modeGroup->addButton(button, int(i));
        column->addWidget(button);
        m_modes[i] = button;
    }
    column->addStretch();
    connect(m_modeGroup, &QButtonGroup::idClicked, this, [this](int mode) {
        chooseMode(m_state, EditorMode(mode));
        render();
    });
    return box;
}

QWidget* BetEditorPanel::buildEntryFrame() {
    QGroupBox* box = frame(QStringLiteral("Frame4"), QStringLiteral("買目の追加と修正"), this);
    auto* grid = tightLayout<QGridLayout>(box);

    auto* add = new QPushButton(QStringLiteral("追加"), box);
    add->setObjectName(QStringLiteral("Command3_0"));
    auto* modify = new QPushButton(QStringLiteral("修正"), box);
    modify->setObjectName(QStringLiteral("Command3_1"));
    connect(add, &QPushButton::clicked, this, &BetEditorPanel::addClicked);
    connect(modify, &QPushButton::clicked, this, &BetEditorPanel::modifyClicked);
    grid->addWidget(add, 0, 0);
    grid->addWidget(modify, 1, 0);

    m_amount = new QLineEdit(box);
    m_amount->setObjectName(QStringLiteral("Text1"));
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_amount, 2, 0, 1, 4);
    connect(m_amount, &QLineEdit::textEdited, this, [this](const QString& text) {
        changeAmount(m_state, text, m_settings);
        render();
    });

    // The keypad: ７８９ / ４５６ / １２３ beside the two buttons, then ０ and Ｃ.
    auto* keys = new QGridLayout;
    keys->setSpacing(1);
    for (int key = 0; key <= kClearKey; ++key) {
        const QString caption =
            key == kClearKey ? QStringLiteral("Ｃ") : QString(QChar(char16_t(u'０' + key)));
        auto* button = new QPushButton(caption, box);
        button->setObjectName(QStringLiteral("Command2_%1").arg(key));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(22);
        if (key == 0)
            keys->addWidget(button, 3, 0, 1, 2);
        else if (key == kClearKey)
            keys->addWidget(button, 3, 2);
        else
            keys->addWidget(button, 2 - (key - 1) / 3, (key - 1) % 3);
        connect(button, &QPushButton::clicked, this, [this, key] {
            if (!pressKeypad(m_state, key, m_settings))
                QApplication::beep();
            render();
        });
    }
    grid->addLayout(keys, 0, 1, 2, 3);
    return box;
}

void BetEditorPanel::render() {
    m_rendering = true;
    m_combos[0]->setCurrentIndex(m_state.venue);
    m_combos[1]->setCurrentIndex(m_state.day);
    m_combos[2]->setCurrentIndex(m_state.race);
    m_combos[3]->setCurrentIndex(m_state.type);
    renderNumbers(m_numbers[0], m_state.first);
    renderNumbers(m_numbers[1], m_state.partner);
    m_modes[std::size_t(m_state.mode)]->setChecked(true);
    m_modes[std::size_t(EditorMode::Box)]->setEnabled(m_state.boxEnabled);
    if (m_amount->text() != m_state.amount) {
        m_amount->setText(m_state.amount);
        m_amount->setCursorPosition(m_state.amountCaret);
    }
    m_rendering = false;
}

void BetEditorPanel::renderNumbers(QListWidget* view, const NumberList& numbers) {
    const QStringList entries = editor::numberEntries(int(numbers.ticked.size()));
    if (view->count() != entries.size()) {
        view->clear();
        for (const QString& entry : entries) {
            auto* item = new QListWidgetItem(entry, view);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        }
    }
    for (int i = 0; i < view->count(); ++i)
        view->item(i)->setCheckState(numbers.ticked[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    view->setCurrentRow(numbers.highlighted);
    view->setEnabled(numbers.enabled);
}

void BetEditorPanel::takeTick(QListWidget* view, NumberList& numbers, QListWidgetItem* item) {
    const int entry = view->row(item);
    if (m_rendering || entry < 0 || entry >= int(numbers.ticked.size()))
        return;
    numbers.ticked[std::size_t(entry)] = item->checkState() == Qt::Checked;
}

} // namespace morv::gui
