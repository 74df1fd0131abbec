#pragma once

#include "bets/MainCommands.h"
#include "bets/MainControlRules.h"
#include "bets/MainMenus.h"

#include <map>
#include <QMenuBar>

class QAction;
class QMenu;

namespace morv {
struct PatTestMode;
}

namespace morv::gui {

// The main window's menu bar, built from the menus' description: one action per command.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
  public:
    explicit MainMenuBar(QWidget* parent);

    QAction* action(MainCommand command) const { return m_actions.at(command); }
    QMenu* menu(MainMenuId id) const { return m_menus.at(id); }

    // The enable state that follows the bet list and the sending.
    void refresh(const MainControlState& state);
    // The check marks of the test-mode items, which follow the test mode rather than the clicks.
    void showTestMode(const PatTestMode& mode);

  signals:
    void commandTriggered(MainCommand command);

  private:
    void addItems(QMenu* menu, const std::vector<MenuItem>& items);

    std::map<MainCommand, QAction*> m_actions;
    std::map<MainMenuId, QMenu*> m_menus;
};

} // namespace morv::gui
