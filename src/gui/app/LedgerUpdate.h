#pragma once

namespace morv::gui {

struct AppContext;
class UserPrompt;

// Reads the terminal's vote logs into the purchase ledger beside the settings file, each
// submission once: at start, after a sending and on 投票履歴更新. Nothing happens while the
// terminal's folder holds no vote log; a ledger that cannot be opened or was set aside is told,
// and the program goes on.
void UpdateLedger(const AppContext& context, UserPrompt& prompt);

} // namespace morv::gui
