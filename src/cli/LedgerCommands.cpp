// morv-cli ledger import, report, export and sendings: the purchase ledger beside the settings
// file.
#include "BetFileCli.h"
#include "CliCommand.h"

#include "accounts/Ledger.h"
#include "accounts/LedgerImport.h"
#include "accounts/LedgerReport.h"
#include "accounts/LedgerSendings.h"
#include "app/RegularFile.h"
#include "app/Settings.h"
#include "pat/MeetingInfo.h"

#include <map>
#include <QDate>

namespace morv::cli {
namespace {

struct LedgerArguments {
    bool ok = true;
    QString ini;
    std::map<QString, QString> options; // "--name value" besides --ini
    QStringList words;
};

LedgerArguments parseLedgerArguments(const QStringList& args, const QStringList& optionNames) {
    LedgerArguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(u"--")) {
            parsed.words << arg;
            continue;
        }
        const QString name = arg.mid(2);
        if (i + 1 >= args.size() || (name != u"ini" && !optionNames.contains(name))) {
            parsed.ok = false;
            return parsed;
        }
        if (name == u"ini")
            parsed.ini = args[++i];
        else
            parsed.options[name] = args[++i];
    }
    parsed.ok = !parsed.ini.isEmpty();
    return parsed;
}

// Reads the settings file `ini` and opens `ledger`, the ledger beside it; a file set aside is
// told on stderr, and the command goes on with the new ledger. False, told, when either fails.
bool openLedger(const QString& ini, Settings& settings, Ledger& ledger) {
    if (!loadSettingsFile(ini, settings))
        return false;
    if (!ledger.open()) {
        fail(ledger.error());
        return false;
    }
    if (!ledger.setAsidePath().isEmpty())
        note(ledger.error());
    return true;
}

// A date as 20240602 or 2024-06-02; invalid otherwise.
QDate dateArgument(const QString& text) {
    const QDate compact = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    // Qt's ISO form also takes other separators ("2024/06/01"): the format is spelled out.
    return compact.isValid() ? compact : QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

int importCommand(const QStringList& args) {
    const LedgerArguments parsed = parseLedgerArguments(args, {});
    if (!parsed.ok || !parsed.words.isEmpty())
        return badUsage(QStringLiteral("ledger import --ini INI"));
    Settings settings;
    Ledger ledger(LedgerPathBeside(parsed.ini));
    if (!openLedger(parsed.ini, settings, ledger))
        return Failure;
    const MeetingTable meetings = ReadMeetingInfo(settings.PatDir);
    const LedgerImportResult result =
        ImportVoteLogs(ledger, {settings.PatDir, settings.OddsDir, meetings});
    if (!result.ok)
        return fail(result.error);
    for (const QString& path : result.skipped)
        note(QStringLiteral("no date in the vote log ") + path + QStringLiteral(", skipped"));
    int bets = 0;
    for (const LedgerSubmission& s : result.added) {
        printRecord({QStringLiteral("added"), s.date, s.time, s.receipt, s.acceptance,
                     QString::number(s.bets), QString::number(s.purchasesYen)});
        bets += s.bets;
    }
    printRecord({QStringLiteral("total"), QString::number(result.added.size()),
                 QString::number(bets), QString::number(result.payoutsFilled)});
    return Success;
}

int reportCommand(const QStringList& args) {
    const QString usage = QStringLiteral(
        "ledger report --ini INI --by day|month|venue|type [--from DATE] [--to DATE]");
    const LedgerArguments parsed = parseLedgerArguments(
        args, {QStringLiteral("by"), QStringLiteral("from"), QStringLiteral("to")});
    if (!parsed.ok || !parsed.words.isEmpty())
        return badUsage(usage);
    const std::map<QString, LedgerKey> keys = {{QStringLiteral("day"), LedgerKey::Day},
                                               {QStringLiteral("month"), LedgerKey::Month},
                                               {QStringLiteral("venue"), LedgerKey::Venue},
                                               {QStringLiteral("type"), LedgerKey::Type}};
    const auto by = parsed.options.find(QStringLiteral("by"));
    if (by == parsed.options.end() || !keys.contains(by->second))
        return badUsage(usage);
    QDate from, to;
    for (const auto& [name, value] : parsed.options) {
        if (name == u"by")
            continue;
        const QDate date = dateArgument(value);
        if (!date.isValid())
            return badUsage(usage);
        (name == u"from" ? from : to) = date;
    }
    Settings settings;
    Ledger ledger(LedgerPathBeside(parsed.ini));
    if (!openLedger(parsed.ini, settings, ledger))
        return Failure;
    std::vector<LedgerRow> rows;
    QString error;
    if (!LedgerSums(ledger, keys.at(by->second), from, to, rows, error))
        return fail(error);
    for (const LedgerRow& row : rows)
        printRecord({row.key, QString::number(row.purchases), QString::number(row.returns),
                     QString::number(row.profit()), ReturnRateText(row.purchases, row.returns)});
    return Success;
}

int exportCommand(const QStringList& args) {
    const LedgerArguments parsed = parseLedgerArguments(args, {});
    if (!parsed.ok || parsed.words.size() != 1)
        return badUsage(QStringLiteral("ledger export --ini INI FILE.csv"));
    Settings settings;
    Ledger ledger(LedgerPathBeside(parsed.ini));
    if (!openLedger(parsed.ini, settings, ledger))
        return Failure;
    QString error;
    const QByteArray csv = LedgerCsv(ledger, error);
    if (csv.isEmpty())
        return fail(error);
    const QString written = writeRegularFile(parsed.words[0], csv);
    if (!written.isEmpty())
        return fail(written);
    return Success;
}

int sendingsCommand(const QStringList& args) {
    const LedgerArguments parsed = parseLedgerArguments(args, {});
    if (!parsed.ok || !parsed.words.isEmpty())
        return badUsage(QStringLiteral("ledger sendings --ini INI"));
    Settings settings;
    Ledger ledger(LedgerPathBeside(parsed.ini));
    if (!openLedger(parsed.ini, settings, ledger))
        return Failure;
    std::vector<LedgerSending> sendings;
    QString error;
    if (!ReadLedgerSendings(ledger, sendings, error))
        return fail(error);
    for (const LedgerSending& s : sendings) {
        printRecord({QStringLiteral("sending"), s.started, s.kind, s.outcome,
                     s.failed ? QStringLiteral("failed") : QStringLiteral("ok"),
                     s.stopped ? QStringLiteral("stopped") : QString(), s.message});
        for (const LedgerSendingBet& b : s.bets)
            printRecord({QStringLiteral("bet"), b.outcome, b.meeting, b.race, b.type, b.first,
                         b.second, QString::number(b.amountYen)});
    }
    return Success;
}

const CommandRegistration ledgerImport({
    QStringLiteral("ledger import"),
    QStringLiteral("--ini INI"),
    QStringLiteral("Reads the PAT folder's vote logs into the ledger Morv.db beside INI; prints "
                   "an added record per new submission (date, time, receipt, acceptance code, "
                   "bets, purchases) and a total record (submissions, bets, payouts filled in)."),
    importCommand,
});

const CommandRegistration ledgerReport({
    QStringLiteral("ledger report"),
    QStringLiteral("--ini INI --by day|month|venue|type [--from DATE] [--to DATE]"),
    QStringLiteral("Prints the ledger's sums per key: key, purchases, returns, profit, return "
                   "rate in percent; DATE as 20240602 or 2024-06-02, both ends included."),
    reportCommand,
});

const CommandRegistration ledgerExport({
    QStringLiteral("ledger export"),
    QStringLiteral("--ini INI FILE.csv"),
    QStringLiteral("Writes every bet of the ledger to FILE.csv, UTF-8 with a byte-order mark."),
    exportCommand,
});

const CommandRegistration ledgerSendings({
    QStringLiteral("ledger sendings"),
    QStringLiteral("--ini INI"),
    QStringLiteral("Prints every sending the ledger kept, oldest first: a sending record (start, "
                   "one|batch|timer, outcome, ok|failed, stopped, last message) followed by a "
                   "bet record per bet it took (outcome, meeting, race, type, first, second, "
                   "amount)."),
    sendingsCommand,
});

} // namespace
} // namespace morv::cli
