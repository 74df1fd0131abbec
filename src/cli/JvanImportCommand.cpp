// morv-cli import jvan: a JRA-VAN archive imported into the settings' JRA-VAN data folder.
#include "ArchiveImportOutput.h"
#include "BetFileCli.h"
#include "CliCommand.h"

#include "app/Settings.h"
#include "racedata/jravan/JvanImport.h"
#include "racedata/LhaExtractor.h"

namespace morv::cli {
namespace {

const QString kUsage = QStringLiteral("import jvan ARCHIVE --ini INI [--schedule]");

int importJvan(const QStringList& args) {
    QString ini;
    QStringList words;
    JvanImportMode mode = JvanImportMode::RaceCard;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--ini" && i + 1 < args.size())
            ini = args[++i];
        else if (args[i] == u"--schedule")
            mode = JvanImportMode::Schedule;
        else if (args[i].startsWith(u"--"))
            return badUsage(kUsage);
        else
            words << args[i];
    }
    if (ini.isEmpty() || words.size() != 1)
        return badUsage(kUsage);
    Settings settings;
    if (!loadSettingsFile(ini, settings))
        return Failure;
    LhaExtractor extractor;
    return reportImport(
        Jvan_Import(mode, words[0], settings.JvanDir, extractor, terminalProgress()),
        mode == JvanImportMode::RaceCard ? QStringLiteral(" (a schedule archive needs --schedule)")
                                         : QStringLiteral(" (a race-card archive needs no "
                                                          "--schedule)"));
}

const CommandRegistration importJvanCommand({
    QStringLiteral("import jvan"),
    QStringLiteral("ARCHIVE --ini INI [--schedule]"),
    QStringLiteral(
        "Imports the JRA-VAN race-card archive ARCHIVE (JracDen1.dat, JracUmaj.dat) into "
        "the settings' JvanDir as one .den and .uma file per meeting day, or with "
        "--schedule the yearly schedule archive (JracSch1.dat) as JraYYYY.sch; prints "
        "wrote NAME BYTES per file. An unsafe or damaged archive writes nothing."),
    importJvan,
});

} // namespace
} // namespace morv::cli
