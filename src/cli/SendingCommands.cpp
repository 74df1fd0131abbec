// morv-cli check | keys: a bet file checked against the terminal's meeting table, and the
// keystrokes one sending of it types into a scripted terminal.
#include "BetFileCli.h"
#include "CliCommand.h"
#include "SendingArguments.h"

#include "accounts/Ledger.h"
#include "app/Settings.h"
#include "bets/BetList.h"
#include "pat/MeetingInfo.h"
#include "pat/PatDriver.h"
#include "pat/ScriptedPatTerminal.h"
#include "sending/BetCheck.h"
#include "sending/DuplicateGuard.h"
#include "sending/KaimeBet.h"
#include "sending/ListCheck.h"
#include "sending/PurchaseCheck.h"
#include "sending/SendingHost.h"
#include "sending/TodaysPurchases.h"
#include "sending/UnconfirmedBets.h"

namespace morv::cli {
namespace {

const QString kCheckUsage = QStringLiteral("check FILE --ini INI");
const QString kKeysUsage = QStringLiteral("keys FILE --ini INI [--mode 0|1] [--test-mode]");

int check(const QStringList& args) {
    const SendingArguments parsed = parseSendingArguments(args, {});
    if (!parsed.ok)
        return badUsage(kCheckUsage);
    Settings settings;
    BetList list;
    if (!loadSettingsFile(parsed.ini, settings) || !readBetFile(parsed.file, settings, list))
        return Failure;
    UnconfirmedBets unconfirmed(unconfirmedBetsPath(parsed.ini));
    QString problem;
    if (!unconfirmed.load(QDate::currentDate(), &problem))
        return fail(problem);
    const MeetingTable meetings = ReadMeetingInfo(settings.PatDir);
    const ListCheckResult checked = CheckBetList(list, meetings, unconfirmed, settings.PatDir);
    if (!checked.problem.isEmpty())
        note(checked.problem);
    const TodaysPurchases today = PurchaseRecord(LedgerPathBeside(parsed.ini), QDate::currentDate())
                                      .read(settings.PatDir, settings.OddsDir, meetings);
    const QString purchases = CheckPurchases(list, meetings, today, settings);
    for (const QString& text : {AmountRefusalNote(list), purchases})
        if (!text.isEmpty())
            note(text);
    printBetRows(list);
    return Success;
}

// The actions of the scripted desktop printed as they come, with the boxes the sending shows
// in between; nobody asks to stop.
class Transcript final : public SendingHost {
  public:
    explicit Transcript(const RecordingWindowServices& desktop) : desktop_(desktop) {}

    bool stopRequested() const override { return false; }
    void clearStopRequest() override {}
    bool ask(const QString& question) override {
        print(QStringLiteral("ask"), question);
        return false;
    }
    bool askDefaultNo(const QString& question) override { return ask(question); }
    void tell(const QString& text) override { print(QStringLiteral("show"), text); }

    void print(const QString& kind, const QString& text) {
        flush();
        printRecord({kind, text});
    }

    void flush() {
        const std::vector<RecordedAction>& record = desktop_.record();
        for (; printed_ < record.size(); ++printed_) {
            const RecordedAction& action = record[printed_];
            if (action.kind == RecordedAction::Kind::Send)
                printRecord({QStringLiteral("send"), action.text});
            else
                printLine(recordLine(action));
        }
    }

  private:
    const RecordingWindowServices& desktop_;
    std::size_t printed_ = 0;
};

int keys(const QStringList& args) {
    const SendingArguments parsed =
        parseSendingArguments(args, {{QStringLiteral("1"), QStringLiteral("0")}, true, false});
    if (!parsed.ok)
        return badUsage(kKeysUsage);
    Settings settings;
    BetList list;
    if (!loadSettingsFile(parsed.ini, settings) || !readBetFile(parsed.file, settings, list))
        return Failure;
    MeetingTable meetings = ReadMeetingInfo(settings.PatDir);

    ScriptedPatTerminal terminal(QDateTime::currentDateTime());
    const PatTestMode testMode{parsed.testMode, false};
    Transcript transcript(terminal.desktop());
    PatDriver driver(settings, terminal, terminal, testMode, [&transcript](const QString& text) {
        transcript.print(QStringLiteral("show"), text);
    });
    // Nothing is bought: no bet is kept as unconfirmed, and the answered submission stands for
    // the terminal's vote log. The guard and the caps see the ledger beside INI, as the window
    // does, and the guard's questions are answered No.
    UnconfirmedBets unconfirmed;
    ResendUnconfirmed resend = ResendUnconfirmed::No;
    const PurchaseRecord purchases(LedgerPathBeside(parsed.ini), QDate::currentDate());
    GuardChoices guard;
    const SendingResult result =
        Bet_OutPut_Morv({settings, driver, meetings, list, testMode, transcript, unconfirmed,
                         resend, purchases, guard, settings.PatDir, true},
                        parsed.mode == u"0" ? SendMode::Vote : SendMode::ForcedVote);
    transcript.flush();
    printBetRows(list);
    return result.failed ? fail(result.message) : Success;
}

const CommandRegistration checkCommand({
    QStringLiteral("check"),
    QStringLiteral("FILE --ini INI"),
    QStringLiteral("Reads a bet file, checks its bets against the meeting table of INI's PatDir "
                   "and prints the rows with their marks (○, ×, ？ for a bet that may already "
                   "be bought, 済 for a bet the ledger beside INI holds as bought today), as bets "
                   "does; why amounts were refused, which bets were bought today and a cap the "
                   "next sending would pass go to stderr."),
    check,
});

const CommandRegistration keysCommand({
    QStringLiteral("keys"),
    QStringLiteral("FILE --ini INI [--mode 0|1] [--test-mode]"),
    QStringLiteral("Sends the bets of a bet file once (mode 0 投票, 1 強制投票, the default) to a "
                   "scripted terminal and prints every action on it (send, front, wait, start, "
                   "ask, show; the number and PIN as asterisks), then the rows left in the list. "
                   "The ledger beside INI is read: bets bought today are asked about (answered "
                   "No) and a sending that would pass a cap is refused, as the window does."),
    keys,
});

} // namespace
} // namespace morv::cli
