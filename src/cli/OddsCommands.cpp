// morv-cli odds-fill: a bet file read into the bet list, its odds filled from the terminal's
// odds files.
#include "BetFileCli.h"
#include "CliCommand.h"

#include "app/Settings.h"
#include "bets/BetList.h"
#include "bets/FillBetOdds.h"
#include "pat/MeetingInfo.h"

namespace morv::cli {
namespace {

int oddsFill(const QStringList& args) {
    if (args.size() != 3 || args[1] != u"--ini")
        return badUsage(QStringLiteral("odds-fill FILE --ini INI"));
    Settings settings;
    BetList list;
    if (!loadSettingsFile(args[2], settings) || !readBetFile(args[0], settings, list))
        return Failure;
    FillBetOdds(list, ReadMeetingInfo(settings.PatDir), settings.OddsDir);
    printBetRows(list);
    return Success;
}

const CommandRegistration oddsFillCommand({
    QStringLiteral("odds-fill"),
    QStringLiteral("FILE --ini INI"),
    QStringLiteral("Reads a bet file, fills every bet's odds from the odds files of INI's "
                   "OddsDir (meetings from PatDir) and prints the rows, ten cells each."),
    oddsFill,
});

} // namespace
} // namespace morv::cli
