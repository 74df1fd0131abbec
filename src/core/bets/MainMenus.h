#pragma once

#include "MainCommands.h"

#include <array>
#include <optional>
#include <QString>
#include <vector>

// What the main window's menus and buttons hold, in the window's order, with their exact
// captions. The window builds its menu bar and button row from these.
namespace morv {

enum class MainMenuId { File, Pat, Send, Timer, Invest, Bets, Options, Settings, Tovel, Help };

struct MenuItem {
    QString caption;                    // empty for a separator
    std::optional<MainCommand> command; // none for a separator or a sub-menu
    std::vector<MenuItem> subMenu;
    bool checkable = false;

    bool isSeparator() const { return caption.isEmpty(); }
};

struct MainMenu {
    MainMenuId id;
    QString caption;
    QString name; // the control name, e.g. Menu_F
    std::vector<MenuItem> items;
};

const std::vector<MainMenu>& mainMenus();
const MainMenu& mainMenu(MainMenuId id);

// The button row Command1(0..7); each tooltip is its caption in full-width form.
struct CommandButton {
    QString caption;
    QString toolTip;
    MainCommand command;
};
inline constexpr int kCommandButtonCount = 8;
const std::array<CommandButton, kCommandButtonCount>& commandButtons();

} // namespace morv
