// morv-cli matrix: the matrix window of one race of the day.
#include "CliCommand.h"
#include "ViewArguments.h"

#include "views/MatrixWindow.h"

namespace morv::cli {
namespace {

const QString kUsage =
    QStringLiteral("--ini INI --meeting N --race R --kind 0|1|2|3 --order 0|1|2|3 "
                   "[--source pat|kol] [--style]");

// The value of a required option that must be one of 0..3; -1 when it is not.
int choice(const ViewArguments& parsed, const QString& option) {
    bool ok = false;
    const int value = parsed.options.value(option).toInt(&ok);
    return ok && value >= 0 && value <= 3 ? value : -1;
}

int matrix(const QStringList& args) {
    const ViewArguments parsed =
        parseViewArguments(args, {QStringLiteral("kind"), QStringLiteral("order")});
    const std::optional<MatrixKind> kind = matrixKindOf(choice(parsed, QStringLiteral("kind")));
    const std::optional<MatrixOrder> order = matrixOrderOf(choice(parsed, QStringLiteral("order")));
    if (!parsed.ok || !parsed.words.isEmpty() || !kind || !order)
        return badUsage(QStringLiteral("matrix ") + kUsage);
    ShownRace shown;
    if (!showRace(parsed, shown))
        return Failure;
    MatrixWindow window;
    if (shown.kolSource())
        window.ShowKolMatrix(*kind, *order, shown.window->currentRace(), shown.kol);
    else
        window.ShowMatrix(*kind, *order, shown.window->currentRace(), shown.loaded);
    printWindow(QStringLiteral("frmUma"), window.caption,
                QStringList(window.panels.begin(), window.panels.end()), {&window.grid},
                parsed.style);
    return Success;
}

const CommandRegistration matrixCommand({
    QStringLiteral("matrix"),
    kUsage,
    QStringLiteral(
        "Prints the matrix window of race R of venue item N: odds kind 0 枠連, 1 馬連, "
        "2 ﾜｲﾄﾞL, 3 ﾜｲﾄﾞH, in order 0 馬番順, 1 単勝人気, 2 連勝人気, 3 単勝連勝人気, from the "
        "PAT or KOL odds (default: the OddsType setting)."),
    matrix,
});

} // namespace
} // namespace morv::cli
