#pragma once

#include "SendingResult.h"

#include <QDateTime>
#include <QString>

// Keeping each sending's outcome in the purchase ledger, beside the vote logs it was settled
// against, so that what the program typed and what it was told can be looked up afterwards.
namespace morv {

enum class SendingKind {
    One,   // a single sending of up to 50 bets
    Batch, // a batch until the list is empty
    Timer, // a batch started by the reservation timer
};

// Records `result` in the ledger at `ledgerPath`; false with `error` when the ledger cannot be
// opened or written. Nothing is recorded for a sending that took and settled no bet.
bool RecordSending(const QString& ledgerPath, const SendingResult& result, SendingKind kind,
                   const QDateTime& started, QString& error);

} // namespace morv
