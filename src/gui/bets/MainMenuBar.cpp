#include "MainMenuBar.h"

#include "bets/TestModeMenu.h"

#include <QMenu>

namespace morv::gui {

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent) {
    for (const MainMenu& description : mainMenus()) {
        QMenu* menu = addMenu(description.caption);
        menu->setObjectName(description.name);
        m_menus[description.id] = menu;
        addItems(menu, description.items);
    }
}

void MainMenuBar::addItems(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.isSeparator()) {
            menu->addSeparator();
        } else if (!item.subMenu.empty()) {
            addItems(menu->addMenu(item.caption), item.subMenu);
        } else {
            QAction* action = menu->addAction(item.caption);
            action->setCheckable(item.checkable);
            const MainCommand command = *item.command;
            connect(action, &QAction::triggered, this,
                    [this, command] { emit commandTriggered(command); });
            m_actions[command] = action;
        }
    }
}

void MainMenuBar::refresh(const MainControlState& state) {
    for (const auto& [command, action] : m_actions)
        action->setEnabled(isCommandEnabled(command, state));
    for (const auto& [id, menu] : m_menus)
        menu->menuAction()->setEnabled(isMenuEnabled(id, state));
}

void MainMenuBar::showTestMode(const PatTestMode& mode) {
    for (MainCommand item : {MainCommand::TestWithoutVotingData, MainCommand::TestAutoVotingData})
        m_actions.at(item)->setChecked(isTestModeItemChecked(mode, item));
}

} // namespace morv::gui
