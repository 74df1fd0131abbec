// morv-cli import jvan: a JRA-VAN archive imported into the settings' JRA-VAN data folder.
#include "BetFileCli.h"
#include "CliCommand.h"

#include "app/Settings.h"
#include "racedata/jravan/JvanImport.h"
#include "racedata/LhaExtractor.h"

#include <cstdio>
#include <unistd.h>

namespace morv::cli {
namespace {

const QString kUsage = QStringLiteral("import jvan ARCHIVE --ini INI [--schedule]");

// Progress for a person watching: only on a terminal, so that logs and pipes stay clean.
ArchiveProgressFn terminalProgress() {
    if (!::isatty(STDERR_FILENO))
        return {};
    return [](const ArchiveProgress& progress) {
        const qint64 percent =
            progress.bytesTotal > 0 ? progress.bytesDone * 100 / progress.bytesTotal : 100;
        const QByteArray line =
            QStringLiteral("\r\x1b[Kextracting %1 %2%").arg(progress.member).arg(percent).toUtf8();
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fflush(stderr);
        return true;
    };
}

void endProgressLine() {
    if (::isatty(STDERR_FILENO))
        std::fputs("\r\x1b[K", stderr);
}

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
    const JvanImportResult result =
        Jvan_Import(mode, words[0], settings.JvanDir, extractor, terminalProgress());
    endProgressLine();
    for (const WrittenFile& file : result.written)
        printRecord({QStringLiteral("wrote"), file.name, QString::number(file.bytes)});
    switch (result.outcome) {
    case JvanImportResult::Outcome::Imported:
        return Success;
    case JvanImportResult::Outcome::NothingToImport:
        return fail(result.message + (mode == JvanImportMode::RaceCard
                                          ? QStringLiteral(" Nothing was imported (a schedule "
                                                           "archive needs --schedule).")
                                          : QStringLiteral(" Nothing was imported (a race-card "
                                                           "archive needs no --schedule).")));
    case JvanImportResult::Outcome::Cancelled:
        return fail(QStringLiteral("The import was stopped. Nothing was imported."));
    case JvanImportResult::Outcome::Failed:
        break;
    }
    return fail(result.message);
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
