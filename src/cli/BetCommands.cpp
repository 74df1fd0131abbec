// morv-cli bets | invest: a bet file read into the bet list, and the investment calculation
// over it.
#include "CliCommand.h"

#include "app/SettingsFile.h"
#include "bets/BetList.h"
#include "bets/Investment.h"
#include "bets/KaimeYomi.h"

#include <QFileInfo>

namespace morv::cli {
namespace {

const QString kBetsUsage = QStringLiteral("bets FILE [--ini INI] [--wars-axis]");
const QString kInvestUsage = QStringLiteral("invest FILE stake|payout BUDGET [--ini INI]");

struct BetArguments {
    QStringList positional;
    QString ini;
    bool warsAxis = false;
    bool ok = true;
};

BetArguments parseArguments(const QStringList& args, bool allowWarsAxis) {
    BetArguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--ini" && i + 1 < args.size())
            parsed.ini = args[++i];
        else if (args[i] == u"--wars-axis" && allowWarsAxis)
            parsed.warsAxis = true;
        else if (args[i].startsWith(u"--"))
            parsed.ok = false;
        else
            parsed.positional.append(args[i]);
    }
    return parsed;
}

// The settings of --ini, or the defaults; false (after the message) when they cannot be read.
bool loadSettings(const QString& ini, Settings& settings) {
    if (ini.isEmpty())
        return true;
    if (!QFileInfo(ini).isFile()) {
        fail(QStringLiteral("no settings file ") + ini);
        return false;
    }
    const SettingsFileResult loaded = LoadSettings(settings, ini);
    if (!loaded.ok)
        fail(loaded.error);
    return loaded.ok;
}

// Reads FILE into `list` as the program does; false (after the message) when it is no bet file
// or cannot be read. A file without bets leaves the list empty.
bool readBets(const QString& path, const Settings& settings, BetList& list) {
    switch (Pbet_Input(path, settings, list)) {
    case BetFileOutcome::NotABetFile:
        fail(QStringLiteral("not a bet file (.bet, .csv or .txt): ") + path);
        return false;
    case BetFileOutcome::Unreadable:
        fail(QStringLiteral("cannot read ") + path);
        return false;
    case BetFileOutcome::NoBets:
    case BetFileOutcome::Replaced:
        return true;
    }
    return false;
}

void printRows(const BetList& list) {
    for (const BetRow& row : list.rows())
        printRecord(QStringList(row.cells.begin(), row.cells.end()));
}

int bets(const QStringList& args) {
    const BetArguments parsed = parseArguments(args, true);
    if (!parsed.ok || parsed.positional.size() != 1)
        return badUsage(kBetsUsage);
    Settings settings;
    if (!loadSettings(parsed.ini, settings))
        return Failure;
    settings.WarsAxisBet = parsed.warsAxis;
    BetList list;
    if (!readBets(parsed.positional[0], settings, list))
        return Failure;
    printRows(list);
    return Success;
}

int invest(const QStringList& args) {
    const BetArguments parsed = parseArguments(args, false);
    if (!parsed.ok || parsed.positional.size() != 3)
        return badUsage(kInvestUsage);
    const QString& kindWord = parsed.positional[1];
    if (kindWord != u"stake" && kindWord != u"payout")
        return badUsage(kInvestUsage);
    Settings settings;
    if (!loadSettings(parsed.ini, settings))
        return Failure;
    BetList list;
    if (!readBets(parsed.positional[0], settings, list))
        return Failure;
    list.CheckAllRows();
    const InvestmentKind kind =
        kindWord == u"stake" ? InvestmentKind::EvenStake : InvestmentKind::EvenPayout;
    if (const std::optional<QString> message = Soneki(list, kind, parsed.positional[2]))
        return fail(*message);
    printRows(list);
    return Success;
}

const CommandRegistration betsCommand({
    QStringLiteral("bets"),
    QStringLiteral("FILE [--ini INI] [--wars-axis]"),
    QStringLiteral("Reads a BET, CSV or WARS bet file and prints its bet rows, ten cells each "
                   "(WARS kinds and amounts from INI; --wars-axis also reads the axis bets)."),
    bets,
});

const CommandRegistration investCommand({
    QStringLiteral("invest"),
    QStringLiteral("FILE stake|payout BUDGET [--ini INI]"),
    QStringLiteral("Reads a bet file, spreads BUDGET over all its bets by even stake or even "
                   "payout and prints the rows with their new amounts."),
    invest,
});

} // namespace
} // namespace morv::cli
