#pragma once

#include "sending/SendingLedgerRecord.h"

namespace morv::gui {

struct AppContext;
class UserPrompt;

// Tells what went wrong with the ledger, naming it.
void TellLedgerProblem(UserPrompt& prompt, const QString& text);

// Reads the terminal's vote logs into the purchase ledger beside the settings file, each
// submission once: at start, after a sending and on 投票履歴更新. Nothing happens while the
// terminal's folder holds no vote log; a ledger that cannot be opened or was set aside is told,
// and the program goes on.
void UpdateLedger(const AppContext& context, UserPrompt& prompt);

// After a sending: the vote logs as above, then what the sending came to. A ledger that cannot
// be written is told.
void UpdateLedgerAfterSending(const AppContext& context, UserPrompt& prompt,
                              const SendingResult& result, SendingKind kind,
                              const QDateTime& started);

} // namespace morv::gui
