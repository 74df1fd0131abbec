// morv-cli vote-log: one vote log of the terminal, decoded.
#include "CliCommand.h"

#include "accounts/PLog.h"

#include <QFileInfo>

namespace morv::cli {
namespace {

int voteLog(const QStringList& args) {
    if (args.size() != 1)
        return badUsage(QStringLiteral("vote-log FILE"));
    pLog log;
    if (!QFileInfo(args[0]).isFile() || !log.Pat_Log(args[0]))
        return fail(QStringLiteral("no vote log ") + args[0]);
    printRecord({QStringLiteral("head"), log.LogDateTime(), log.LogNum(),
                 QString::number(log.LogBetKei()), log.LogBetZan(),
                 QString::number(log.LogZanKin()), log.LogUketuke()});
    for (int j = 1; j <= kVoteLogBetEntries; ++j)
        if (log.LogUsed(j))
            printRecord({QStringLiteral("bet"), log.LogNo(j).trimmed(), log.LogBaba(j),
                         log.LogRace(j).trimmed(), log.LogKind(j), log.LogRen(j).trimmed(),
                         QString::number(log.LogMoneyYen(j)), log.LogKeka(j)});
    return Success;
}

const CommandRegistration voteLogCommand({
    QStringLiteral("vote-log"),
    QStringLiteral("FILE"),
    QStringLiteral("Prints the vote log FILE: a head record (date and time, receipt, total, "
                   "remaining bets, remaining balance, acceptance code) and a bet record per bet "
                   "(number, venue, race, type, combination, amount, result)."),
    voteLog,
});

} // namespace
} // namespace morv::cli
