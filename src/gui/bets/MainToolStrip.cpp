#include "MainToolStrip.h"

#include "app/Twips.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace morv::gui {
namespace {

constexpr int kStripHeightTwips = 615;
constexpr int kDayListWidthTwips = 1440;
constexpr int kTimeListWidthTwips = 1200;

} // namespace

MainToolStrip::MainToolStrip(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("Toolbar1"));
    setMovable(false);
    setFloatable(false);
    setFixedHeight(twipsToPixels(kStripHeightTwips, this));

    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    m_day = new QComboBox(strip);
    m_day->setObjectName(QStringLiteral("Combo2"));
    m_time = new QComboBox(strip);
    m_time->setObjectName(QStringLiteral("Combo3"));
    m_day->setFixedWidth(twipsToPixels(kDayListWidthTwips, this));
    m_time->setFixedWidth(twipsToPixels(kTimeListWidthTwips, this));
    row->addWidget(m_day);
    row->addWidget(m_time);
    row->addSpacing(4);
    const auto& buttons = commandButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(buttons[i].caption, strip);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setToolTip(buttons[i].toolTip);
        // The buttons share the width the lists leave.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        const MainCommand command = buttons[i].command;
        connect(button, &QPushButton::clicked, this,
                [this, command] { emit commandTriggered(command); });
        row->addWidget(button, 1);
        m_buttons[i] = button;
    }
    addWidget(strip);
}

void MainToolStrip::refresh(const MainControlState& state) {
    const auto& buttons = commandButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        m_buttons[i]->setEnabled(isCommandEnabled(buttons[i].command, state));
    m_day->setEnabled(areReservationListsEnabled(state));
    m_time->setEnabled(areReservationListsEnabled(state));
}

} // namespace morv::gui
