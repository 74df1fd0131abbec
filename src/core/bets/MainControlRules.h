#pragma once

#include "MainCommands.h"
#include "MainMenus.h"

// When the main window's menus, buttons and lists can be used.
namespace morv {

struct MainControlState {
    bool listHasRows = false;
    // Bets are being sent: the sending rebuilds the list from the rows it read and works with the
    // settings and the meeting table, so nothing that changes them may run meanwhile.
    bool sending = false;
};

// The commands that work on the bet list are enabled only while it has rows: the investment
// calculation's buttons, sending and the check. While bets are sent, only the test mode, the
// links, the help and the version panel are.
bool isCommandEnabled(MainCommand command, const MainControlState& state);

// ﾀｲﾏｰ予約, 投資計算 and 買目 are enabled only while the bet list has rows. While bets are sent
// only 送出 (for its test mode), Tovel and ﾍﾙﾌﾟ are.
bool isMenuEnabled(MainMenuId menu, const MainControlState& state);

// The reservation's day and time lists, the bet list and the editor.
inline bool areReservationListsEnabled(const MainControlState& state) {
    return state.listHasRows && !state.sending;
}
inline bool isListEditable(const MainControlState& state) {
    return !state.sending;
}

} // namespace morv
