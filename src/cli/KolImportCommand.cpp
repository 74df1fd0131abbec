// morv-cli import kol: a KOL archive imported into the settings' KOL data folder.
#include "ArchiveImportOutput.h"
#include "BetFileCli.h"
#include "CliCommand.h"

#include "app/Settings.h"
#include "racedata/kol/KolImport.h"
#include "racedata/LhaExtractor.h"

namespace morv::cli {
namespace {

const QString kUsage = QStringLiteral("import kol ARCHIVE --ini INI");

int importKol(const QStringList& args) {
    QString ini;
    QStringList words;
    if (!iniAndWords(args, ini, words) || words.size() != 1)
        return badUsage(kUsage);
    Settings settings;
    if (!loadSettingsFile(ini, settings))
        return Failure;
    LhaExtractor extractor;
    return reportImport(Kol_Import(words[0], settings.KolDir, extractor, terminalProgress()), {});
}

const CommandRegistration importKolCommand({
    QStringLiteral("import kol"),
    QStringLiteral("ARCHIVE --ini INI"),
    QStringLiteral(
        "Imports the KOL archive ARCHIVE into the settings' KolDir, one file per meeting day "
        "and kind: the race-card files (kol_den1.kd2, kol_den2.kd2, kol_uma.kd2) as .de1, .de2 "
        "and .uma, the odds files (kol_sei1.kd2, kol_sei2.kd2, kol_ods.kd2, kol_kod.kd2) as "
        ".se1, .se2, .ods and .kod; prints wrote NAME BYTES per file. An unsafe or damaged "
        "archive writes nothing."),
    importKol,
});

} // namespace
} // namespace morv::cli
