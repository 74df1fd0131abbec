// morv-cli send: a bet file sent through the terminal on the X11 desktop, as the window's 投票,
// 強制投票 and 一括送出 send it, for users who buy from scripts. It never asks: bets that may
// already be bought, or were bought today, stay unsent unless told otherwise.
#include "BetFileCli.h"
#include "CliCommand.h"
#include "SendingArguments.h"

#include "accounts/Ledger.h"
#include "app/Settings.h"
#include "bets/BetList.h"
#include "pat/MeetingInfo.h"
#include "pat/PatDriver.h"
#include "pat/PatDriverMessages.h"
#include "sending/BatchSender.h"
#include "sending/DuplicateGuard.h"
#include "sending/KaimeBet.h"
#include "sending/SendingCheck.h"
#include "sending/SendingHost.h"
#include "sending/SendingLedgerRecord.h"
#include "sending/SendingMessages.h"
#include "sending/TodaysPurchases.h"
#include "sending/UnconfirmedBets.h"
#include "X11WindowServices.h"

#include <algorithm>

namespace morv::cli {
namespace {

const QString kSendUsage = QStringLiteral(
    "send FILE --ini INI [--mode vote|forced|batch] [--test-mode] [--resend-unconfirmed] "
    "[--buy-again]");

// Nobody is there to click or answer: the boxes go to stderr, questions are answered No.
class ScriptHost final : public SendingHost {
  public:
    bool stopRequested() const override { return false; }
    void clearStopRequest() override {}
    bool ask(const QString& question) override {
        note(question + QStringLiteral(" → いいえ"));
        return false;
    }
    bool askDefaultNo(const QString& question) override { return ask(question); }
    void tell(const QString& text) override { note(text); }
};

QString outcomeName(BetOutcome outcome) {
    switch (outcome) {
    case BetOutcome::Bought:
        return QStringLiteral("bought");
    case BetOutcome::Refused:
        return QStringLiteral("refused");
    case BetOutcome::Unconfirmed:
        return QStringLiteral("unconfirmed");
    case BetOutcome::TypedForUser:
        return QStringLiteral("typed");
    case BetOutcome::NotSendable:
        return QStringLiteral("not sendable");
    case BetOutcome::AlreadyBought:
        return QStringLiteral("already bought");
    case BetOutcome::Kept:
        break;
    }
    return QStringLiteral("kept");
}

void printOutcome(const QString& outcome, const BetRow& row) {
    QStringList fields{outcome};
    for (const QString& cell : row.cells)
        fields.append(cell);
    printRecord(fields);
}

// One line per bet: those that left the list or were refused by the terminal as the sendings
// reported them, then every row left with what its mark says. Gives whether the command did
// all it could: every sendable bet bought (in test mode: typed) but those bought today already.
bool printOutcomes(const SendingResult& result, const BetList& list, bool testMode) {
    bool allDone = true;
    std::vector<BetRow> refused;
    for (const BetReport& report : result.reports) {
        if (report.outcome == BetOutcome::Refused) {
            refused.push_back(report.row);
            continue;
        }
        if (report.outcome == BetOutcome::Kept || report.outcome == BetOutcome::Unconfirmed)
            continue; // still in the list: printed below
        printOutcome(outcomeName(report.outcome), report.row);
    }
    const QString refusedMark = QString::fromUtf16(kRefusedMark);
    for (const BetRow& row : list.rows()) {
        const QString& mark = row[ColCheck];
        BetOutcome outcome = BetOutcome::Kept;
        if (mark == kUnconfirmedMark) {
            outcome = BetOutcome::Unconfirmed;
        } else if (mark == kAlreadyBoughtMark) {
            outcome = BetOutcome::AlreadyBought;
        } else if (mark == refusedMark) {
            const bool terminalRefused =
                std::any_of(refused.begin(), refused.end(), [&](const BetRow& r) {
                    return std::equal(r.cells.begin(), r.cells.begin() + ColCheck,
                                      row.cells.begin());
                });
            outcome = terminalRefused ? BetOutcome::Refused : BetOutcome::NotSendable;
        }
        if (outcome != BetOutcome::NotSendable && outcome != BetOutcome::AlreadyBought)
            allDone = allDone && testMode && outcome == BetOutcome::Kept;
        printOutcome(outcomeName(outcome), row);
    }
    return allDone;
}

int send(const QStringList& args) {
    const SendingArguments parsed = parseSendingArguments(
        args, {{QStringLiteral("batch"), QStringLiteral("vote"), QStringLiteral("forced")},
               true,
               true,
               true});
    if (!parsed.ok)
        return badUsage(kSendUsage);
    Settings settings;
    BetList list;
    if (!loadSettingsFile(parsed.ini, settings) || !readBetFile(parsed.file, settings, list))
        return Failure;
    const SendingCheck check = CheckBeforeSending(settings, settings.PatDir, list);
    if (!check.passed)
        return fail(check.message);
    std::unique_ptr<X11WindowServices> desktop = X11WindowServices::open();
    if (!desktop)
        return fail(kNoDesktopMessage);

    UnconfirmedBets unconfirmed(unconfirmedBetsPath(parsed.ini));
    QString problem;
    if (!unconfirmed.load(QDate::currentDate(), &problem))
        return fail(problem);
    SystemClock clock;
    const PatTestMode testMode{parsed.testMode, false};
    PatDriver driver(settings, *desktop, clock, testMode, [](const QString& text) { note(text); });
    MeetingTable meetings = ReadMeetingInfo(settings.PatDir);
    if (meetings.meetings.empty()) {
        // The terminal writes its meeting table at its log-in.
        PatStartResult started = driver.StartPat(PatStartMode::Normal);
        if (!started.ok())
            return fail(started.message);
        if (started.meetings)
            meetings = std::move(*started.meetings);
    }
    ScriptHost host;
    ResendUnconfirmed resend =
        parsed.resendUnconfirmed ? ResendUnconfirmed::Yes : ResendUnconfirmed::No;
    const PurchaseRecord purchases(LedgerPathBeside(parsed.ini), QDate::currentDate());
    const BuyAgain buyAgain = parsed.buyAgain ? BuyAgain::Yes : BuyAgain::No;
    GuardChoices guard{buyAgain, buyAgain};
    const SendingContext context{settings,    driver, meetings,  list,  testMode,       host,
                                 unconfirmed, resend, purchases, guard, settings.PatDir};

    const QDateTime started = QDateTime::currentDateTime();
    const SendingResult result =
        parsed.mode == u"batch"
            ? SendBatch(context)
            : Bet_OutPut_Morv(context,
                              parsed.mode == u"vote" ? SendMode::Vote : SendMode::ForcedVote);
    const bool allDone = printOutcomes(result, list, parsed.testMode);
    QString ledgerError;
    const SendingKind kind = parsed.mode == u"batch" ? SendingKind::Batch : SendingKind::One;
    if (!RecordSending(LedgerPathBeside(parsed.ini), result, kind, started, ledgerError))
        note(QStringLiteral("the ledger did not keep this sending: ") + ledgerError);
    printRecord({QStringLiteral("total"), QString::number(result.count(BetOutcome::Bought)),
                 QString::number(list.size())});
    if (driver.IsPatRunning() && settings.PatEnd == 1)
        driver.ClosePat();
    return allDone && !result.failed ? Success : Failure;
}

const CommandRegistration sendCommand({
    QStringLiteral("send"),
    QStringLiteral("FILE --ini INI [--mode vote|forced|batch] [--test-mode] "
                   "[--resend-unconfirmed] [--buy-again]"),
    QStringLiteral(
        "Sends the bets of a bet file through the terminal on the X11 display, as 投票, 強制投票 "
        "or 一括送出 (the default), and prints one line per bet: bought, refused, unconfirmed, "
        "typed, kept, not sendable or already bought with its ten cells, then total (bought, "
        "rows left). Bets that may already be bought are left unsent unless "
        "--resend-unconfirmed; bets the ledger beside INI holds as bought today are left unsent, "
        "and nothing is sent while the ledger cannot tell, unless --buy-again. A sending that "
        "would pass SendCap or DayCap is refused. Exit 0 only when every sendable bet was bought "
        "(in test mode: typed) but those bought today already."),
    send,
});

} // namespace
} // namespace morv::cli
