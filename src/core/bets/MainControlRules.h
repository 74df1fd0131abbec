#pragma once

#include "MainCommands.h"
#include "MainMenus.h"

// When the main window's menus, buttons and reservation lists can be used.
namespace morv {

// Whether the command's window or logic is part of the program yet. A command that is not shows
// its caption but stays disabled.
bool isCommandAvailable(MainCommand command);

// The commands that work on the bet list are enabled only while it has rows: the investment
// calculation's buttons, sending and the check. Every other available command always is.
bool isCommandEnabled(MainCommand command, bool listHasRows);

// ﾀｲﾏｰ予約, 投資計算 and 買目 are enabled only while the bet list has rows.
bool isMenuEnabled(MainMenuId menu, bool listHasRows);

// The reservation's day and time lists.
inline bool areReservationListsEnabled(bool listHasRows) {
    return listHasRows;
}

} // namespace morv
