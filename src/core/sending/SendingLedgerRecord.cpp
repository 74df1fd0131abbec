#include "SendingLedgerRecord.h"

#include "accounts/Ledger.h"
#include "accounts/LedgerSendings.h"

namespace morv {
namespace {

QString kindWord(SendingKind kind) {
    switch (kind) {
    case SendingKind::One:
        return QStringLiteral("one");
    case SendingKind::Batch:
        return QStringLiteral("batch");
    case SendingKind::Timer:
        return QStringLiteral("timer");
    }
    return {};
}

QString outcomeWord(SendingOutcome outcome) {
    switch (outcome) {
    case SendingOutcome::NothingToSend:
        return QStringLiteral("nothing to send");
    case SendingOutcome::NothingTyped:
        return QStringLiteral("nothing typed");
    case SendingOutcome::TypedNotSubmitted:
        return QStringLiteral("typed, not submitted");
    case SendingOutcome::TypedForUser:
        return QStringLiteral("typed for the user");
    case SendingOutcome::Submitted:
        return QStringLiteral("submitted");
    case SendingOutcome::SubmittedNoResult:
        return QStringLiteral("submitted, no result");
    }
    return {};
}

QString betOutcomeWord(BetOutcome outcome) {
    switch (outcome) {
    case BetOutcome::Bought:
        return QStringLiteral("bought");
    case BetOutcome::Refused:
        return QStringLiteral("refused");
    case BetOutcome::Unconfirmed:
        return QStringLiteral("unconfirmed");
    case BetOutcome::Kept:
        return QStringLiteral("kept");
    case BetOutcome::TypedForUser:
        return QStringLiteral("typed for the user");
    case BetOutcome::NotSendable:
        return QStringLiteral("not sendable");
    case BetOutcome::AlreadyBought:
        return QStringLiteral("already bought");
    }
    return {};
}

// The ledger's record of `result`, a sending of `kind` started at `started`.
LedgerSending LedgerSendingOf(const SendingResult& result, SendingKind kind,
                              const QDateTime& started) {
    LedgerSending sending{started.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                          kindWord(kind),
                          outcomeWord(result.outcome),
                          result.failed,
                          result.stoppedByUser,
                          result.message,
                          {}};
    for (const BetReport& report : result.reports) {
        const BetRow& row = report.row;
        sending.bets.push_back({row[ColMeeting], row[ColRace].trimmed(), row[ColType],
                                row[ColFirst], row[ColSecond], row[ColAmount].toLongLong(),
                                betOutcomeWord(report.outcome)});
    }
    return sending;
}

// Whether `result` is worth keeping: it took or settled at least one bet.
bool IsWorthRecording(const SendingResult& result) {
    return result.betsTaken > 0 || !result.reports.empty();
}

} // namespace

bool RecordSending(const QString& ledgerPath, const SendingResult& result, SendingKind kind,
                   const QDateTime& started, QString& error) {
    if (!IsWorthRecording(result))
        return true;
    Ledger ledger(ledgerPath);
    if (!ledger.open()) {
        error = ledger.error();
        return false;
    }
    return RecordLedgerSending(ledger, LedgerSendingOf(result, kind, started), error);
}

} // namespace morv
