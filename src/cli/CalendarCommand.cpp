// morv-cli calendar: the calendar window's race list of a year.
#include "BetFileCli.h"
#include "CliCommand.h"
#include "ViewArguments.h"

#include "app/Settings.h"
#include "racedata/jravan/JschWindow.h"

#include <QDate>

namespace morv::cli {
namespace {

const QString kUsage = QStringLiteral("calendar --ini INI [--year YYYY]");

int calendar(const QStringList& args) {
    QString ini;
    int year = QDate::currentDate().year();
    for (qsizetype i = 0; i < args.size(); ++i) {
        bool yearOk = true;
        if (args[i] == u"--ini" && i + 1 < args.size())
            ini = args[++i];
        else if (args[i] == u"--year" && i + 1 < args.size())
            year = args[++i].toInt(&yearOk);
        else
            return badUsage(kUsage);
        if (!yearOk || year < 1 || year > 9999)
            return badUsage(kUsage);
    }
    if (ini.isEmpty())
        return badUsage(kUsage);
    Settings settings;
    if (!loadSettingsFile(ini, settings))
        return Failure;
    JschWindow window;
    // Without the year's schedule file the list is empty, as the window opens.
    const JschLoad load = window.load(JschFilePath(settings.JvanDir, year));
    if (!load.error.isEmpty())
        return fail(load.error);
    printWindow(QStringLiteral("frmJsch"), window.caption, {}, {&window.list}, false);
    return Success;
}

const CommandRegistration calendarCommand({
    QStringLiteral("calendar"),
    QStringLiteral("--ini INI [--year YYYY]"),
    QStringLiteral("Prints the calendar window's race list of the year (this year when not given) "
                   "from JraYYYY.sch in the settings' JvanDir: grid ListView1 and its row lines."),
    calendar,
});

} // namespace
} // namespace morv::cli
