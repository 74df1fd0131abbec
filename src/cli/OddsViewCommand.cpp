// morv-cli odds-view: the odds window on one race of the day.
#include "CliCommand.h"
#include "ViewArguments.h"

namespace morv::cli {
namespace {

int oddsView(const QStringList& args) {
    const ViewArguments parsed = parseViewArguments(args, {QStringLiteral("sort")});
    bool sortOk = true;
    const int sortColumn =
        parsed.options.value(QStringLiteral("sort"), QStringLiteral("-1")).toInt(&sortOk);
    if (!parsed.ok || !parsed.words.isEmpty() || !sortOk || sortColumn >= 10)
        return badUsage(QStringLiteral(
            "odds-view --ini INI --meeting N --race R [--source pat|kol] [--sort COLUMN] "
            "[--style]"));
    ShownRace shown;
    if (!showRace(parsed, shown))
        return Failure;
    OddsWindow& window = *shown.window;
    if (sortColumn >= 0)
        window.sortBy(sortColumn);
    printWindow(QStringLiteral("frmOdds"), window.caption,
                QStringList(window.panels.begin(), window.panels.end()),
                {&window.raceGrid, &window.sidePanel}, parsed.style);
    return Success;
}

const CommandRegistration oddsViewCommand({
    QStringLiteral("odds-view"),
    QStringLiteral("--ini INI --meeting N --race R [--source pat|kol] [--sort COLUMN] [--style]"),
    QStringLiteral("Prints the odds window on race R of venue item N (1 = first meeting day) "
                   "with the PAT or KOL odds (default: the OddsType setting), sorted by the race "
                   "grid's column COLUMN when asked."),
    oddsView,
});

} // namespace
} // namespace morv::cli
