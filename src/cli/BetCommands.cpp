// morv-cli bets | invest: a bet file read into the bet list, and the investment calculation
// over it.
#include "BetFileCli.h"
#include "CliCommand.h"

#include "app/AmountText.h"
#include "app/Settings.h"
#include "bets/BetList.h"
#include "bets/Investment.h"
#include "bets/ShortPayouts.h"

namespace morv::cli {
namespace {

const QString kBetsUsage = QStringLiteral("bets FILE [--ini INI] [--wars-axis]");
const QString kInvestUsage =
    QStringLiteral("invest FILE stake|payout|target BUDGET [--target YEN] [--ini INI]");

struct BetArguments {
    QStringList positional;
    QString ini;
    std::optional<QString> target;
    bool warsAxis = false;
    bool ok = true;
};

BetArguments parseArguments(const QStringList& args, bool forBets) {
    BetArguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--ini" && i + 1 < args.size())
            parsed.ini = args[++i];
        else if (args[i] == u"--wars-axis" && forBets)
            parsed.warsAxis = true;
        else if (args[i] == u"--target" && i + 1 < args.size() && !forBets)
            parsed.target = args[++i];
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

std::optional<InvestmentKind> investmentKind(const QString& word) {
    if (word == u"stake")
        return InvestmentKind::EvenStake;
    if (word == u"payout")
        return InvestmentKind::EvenPayout;
    if (word == u"target")
        return InvestmentKind::TargetProfit;
    return std::nullopt;
}

int invest(const QStringList& args) {
    const BetArguments parsed = parseArguments(args, false);
    if (!parsed.ok || parsed.positional.size() != 3)
        return badUsage(kInvestUsage);
    const std::optional<InvestmentKind> kind = investmentKind(parsed.positional[1]);
    if (!kind ||
        (parsed.target && (kind != InvestmentKind::TargetProfit || !amountDigits(*parsed.target))))
        return badUsage(kInvestUsage);
    Settings settings;
    if (!loadOptionalSettings(parsed.ini, settings))
        return Failure;
    BetList list;
    if (!readBetFile(parsed.positional[0], settings, list))
        return Failure;
    list.CheckAllRows();
    const qint64 target = parsed.target ? amountYen(*parsed.target) : 0;
    if (const std::optional<QString> message = Soneki(list, *kind, parsed.positional[2], target))
        return fail(*message);
    printBetRows(list);
    if (const QString note = ShortPayoutNote(list); !note.isEmpty())
        printLine(note);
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
    QStringLiteral("FILE stake|payout|target BUDGET [--target YEN] [--ini INI]"),
    QStringLiteral("Reads a bet file, spreads BUDGET over all its bets by even stake, even "
                   "payout or the least amounts by which every bet of a race returns the race's "
                   "stake plus YEN (target, 0 without --target), and prints the rows with their "
                   "new amounts, then the count of bets that would return less than their race's "
                   "stake (トリガミ), if any."),
    invest,
});

} // namespace
} // namespace morv::cli
