// morv-cli news: the news window's meeting days, or the window on one race of a day.
#include "BetFileCli.h"
#include "CliCommand.h"
#include "ViewArguments.h"

#include "app/Settings.h"
#include "news/NewsWindow.h"

#include <QDate>

namespace morv::cli {
namespace {

const QString kUsage =
    QStringLiteral("news --ini INI --source jvan|kol [--day STEM --race INDEX [--style]]");

struct NewsArguments {
    QString ini;
    QString source;
    QString day;
    int race = 0;
    bool style = false;
};

bool parse(const QStringList& args, NewsArguments& parsed) {
    bool raceGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--style") {
            parsed.style = true;
        } else if (arg == u"--ini" && hasValue) {
            parsed.ini = args[++i];
        } else if (arg == u"--source" && hasValue) {
            parsed.source = args[++i];
        } else if (arg == u"--day" && hasValue) {
            parsed.day = args[++i];
        } else if (arg == u"--race" && hasValue) {
            bool ok = false;
            parsed.race = args[++i].toInt(&ok);
            raceGiven = true;
            if (!ok)
                return false;
        } else {
            return false;
        }
    }
    // A day and a race go together, and the style is that of a race's window.
    const bool showsRace = !parsed.day.isEmpty();
    return !parsed.ini.isEmpty() && !parsed.source.isEmpty() && showsRace == raceGiven &&
           (showsRace || !parsed.style);
}

int news(const QStringList& args) {
    NewsArguments parsed;
    if (!parse(args, parsed) || (parsed.source != u"jvan" && parsed.source != u"kol"))
        return badUsage(kUsage);
    Settings settings;
    if (!loadSettingsFile(parsed.ini, settings))
        return Failure;
    const NewsSource source = parsed.source == u"kol" ? NewsSource::Kol : NewsSource::Jvan;
    settings.NewsType = int16_t(source);
    NewsWindow window(settings, QDate::currentDate());
    const QStringList days = window.dayItems().mid(1);
    if (parsed.day.isEmpty()) {
        for (const QString& day : days)
            printLine(day);
        return Success;
    }
    const qsizetype day = window.dayItems().indexOf(parsed.day);
    if (day < 1)
        return fail(QStringLiteral("no meeting day %1 in the %2 folder %3")
                        .arg(parsed.day, parsed.source, NewsDataFolder(settings, source)));
    window.chooseDay(int(day));
    const qsizetype races = window.raceItems().size() - 1;
    if (parsed.race < 1 || parsed.race > races)
        return fail(QStringLiteral("no race %1 at %2: the race list holds %3")
                        .arg(parsed.race)
                        .arg(parsed.day)
                        .arg(races));
    window.chooseRace(parsed.race);
    printWindow(QStringLiteral("frmNews"), window.page.headerText, {}, {&window.page.grid},
                parsed.style);
    return Success;
}

const CommandRegistration newsCommand({
    QStringLiteral("news"),
    QStringLiteral("--ini INI --source jvan|kol [--day STEM --race INDEX [--style]]"),
    QStringLiteral("Lists the news window's meeting days of the JRA-VAN or KOL data folder (one "
                   "file stem a line, in date order), or prints the window on race INDEX (1 = "
                   "first in the race list) of day STEM, the race's header line as its caption."),
    news,
});

} // namespace
} // namespace morv::cli
