// morv-cli bets | invest: a bet file read into the bet list, and the investment calculation
// over it.
#include "BetFileCli.h"
#include "CliCommand.h"

#include "app/Settings.h"
#include "bets/BetList.h"
#include "bets/Investment.h"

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

// The settings of --ini, or the defaults without it; false (after the message) when they
// cannot be read.
bool loadOptionalSettings(const QString& ini, Settings& settings) {
    return ini.isEmpty() || loadSettingsFile(ini, settings);
}

int bets(const QStringList& args) {
    const BetArguments parsed = parseArguments(args, true);
    if (!parsed.ok || parsed.positional.size() != 1)
        return badUsage(kBetsUsage);
    Settings settings;
    if (!loadOptionalSettings(parsed.ini, settings))
        return Failure;
    settings.WarsAxisBet = parsed.warsAxis;
    BetList list;
    if (!readBetFile(parsed.positional[0], settings, list))
        return Failure;
    printBetRows(list);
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
    if (!loadOptionalSettings(parsed.ini, settings))
        return Failure;
    BetList list;
    if (!readBetFile(parsed.positional[0], settings, list))
        return Failure;
    list.CheckAllRows();
    const InvestmentKind kind =
        kindWord == u"stake" ? InvestmentKind::EvenStake : InvestmentKind::EvenPayout;
    if (const std::optional<QString> message = Soneki(list, kind, parsed.positional[2]))
        return fail(*message);
    printBetRows(list);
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
