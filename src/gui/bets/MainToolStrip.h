#pragma once

#include "bets/MainCommands.h"
#include "bets/MainControlRules.h"
#include "bets/MainMenus.h"

#include <array>
#include <QToolBar>

class QComboBox;
class QPushButton;

namespace morv::gui {

// Toolbar1: the reservation's day and time lists (Combo2, Combo3) and the button row
// Command1(0..7).
class MainToolStrip : public QToolBar {
    Q_OBJECT
  public:
    explicit MainToolStrip(QWidget* parent);

    QComboBox* dayList() const { return m_day; }
    QComboBox* timeList() const { return m_time; }
    QPushButton* button(int index) const { return m_buttons.at(std::size_t(index)); }

    // The enable state that follows the bet list and the sending.
    void refresh(const MainControlState& state);

  signals:
    void commandTriggered(MainCommand command);

  private:
    QComboBox* m_day = nullptr;
    QComboBox* m_time = nullptr;
    std::array<QPushButton*, kCommandButtonCount> m_buttons{};
};

} // namespace morv::gui
