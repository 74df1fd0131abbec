#pragma once

#include "SendingResult.h"

// One sending of the bet list through the terminal ("投票", "強制投票", and each pass of a batch).
namespace morv {

struct SendingContext;

// Checks the list (see Bet_Check), takes its first 50 sendable bets, makes sure the terminal runs
// and is logged in (quitting it first unless PatSaiKido is 1), types the bets into its voting
// window and, for a forced vote, submits them. Afterwards the list holds what is still to be
// sent: bets that were submitted and confirmed by the vote result, or typed for the user to
// submit ("投票"), leave it together with the refused rows; a sending that submitted nothing
// leaves the list as the check left it. With PatEndSend 1 a forced vote outside test mode ends
// by quitting the terminal.
SendingResult Bet_OutPut_Morv(const SendingContext& context, SendMode mode);

} // namespace morv
