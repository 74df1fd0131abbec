#pragma once

#include "SendingResult.h"

// Batch sending ("一括投票", "一括送出" and the timer): forced votes of up to 50 bets each until
// the list is empty.
namespace morv {

struct SendingContext;

// The loop of a batch, run once the sending check has passed, the stop request was cleared and
// the stop panel shows. It ends when the list is empty or holds only bets bought today ("済"),
// after the first sending in test mode,
// on a stop request, when a sending submitted nothing or failed (its message was shown), or
// when a submission got no vote result ("投票エラーが発生しました"), or left bets not bought or
// unconfirmed. Gives the last sending's result with the reports of every sending of the batch;
// NothingToSend when the list was empty from the start.
SendingResult SendBatch(const SendingContext& context);

} // namespace morv
