#include "KolImport.h"

#include "app/FileLookup.h"
#include "KolSplit.h"

namespace morv {
namespace {

// Adds what a split made, or its error, to the conversion; false on an error.
bool take(ImportConversion& conversion, KolSplit split) {
    conversion.error = std::move(split.error);
    for (DataFile& file : split.files)
        conversion.files.push_back(std::move(file));
    return conversion.error.isEmpty();
}

// The race-card files; false when they cannot be converted. `found` tells whether the archive
// holds any.
bool convertRaceCard(const QString& work, ImportConversion& conversion, bool& found) {
    const QString racesPath = findFile(work, kKolRaceMember);
    const QString runnersPath = findFile(work, kKolRunnerMember);
    const QString horsesPath = findFile(work, kKolHorseMember);
    found = !racesPath.isEmpty() || !runnersPath.isEmpty() || !horsesPath.isEmpty();
    if (racesPath.isEmpty()) {
        if (!runnersPath.isEmpty() || !horsesPath.isEmpty())
            conversion.shortfall =
                QStringLiteral("no %1, so no race-card file was made").arg(kKolRaceMember);
        return true;
    }
    const std::optional<QByteArray> races = readExtracted(racesPath, conversion.error);
    if (!races)
        return false;
    std::optional<KolRunnerFiles> runners;
    if (runnersPath.isEmpty() || horsesPath.isEmpty()) {
        conversion.shortfall = QStringLiteral("no %1, so only the race files were made")
                                   .arg(runnersPath.isEmpty() ? kKolRunnerMember : kKolHorseMember);
    } else {
        std::optional<QByteArray> runnerBytes = readExtracted(runnersPath, conversion.error);
        if (!runnerBytes)
            return false;
        std::optional<QByteArray> horseBytes = readExtracted(horsesPath, conversion.error);
        if (!horseBytes)
            return false;
        runners = KolRunnerFiles{std::move(*runnerBytes), std::move(*horseBytes)};
    }
    return take(conversion, Kol_SplitDen(*races, runners));
}

ImportConversion convertKol(const QString& work) {
    ImportConversion conversion;
    bool found = false;
    if (!convertRaceCard(work, conversion, found))
        return conversion;
    for (const KolOddsMember& member : kKolOddsMembers) {
        const QString path = findFile(work, member.member);
        if (path.isEmpty())
            continue;
        found = true;
        const std::optional<QByteArray> lines = readExtracted(path, conversion.error);
        if (!lines || !take(conversion, Kol_SplitOdds(member, *lines)))
            return conversion;
    }
    if (!found)
        conversion.missing = QStringLiteral("KOL race-card or odds file");
    else if (conversion.files.empty() && !conversion.shortfall.isEmpty())
        // Nothing to write: what the archive lacks is the whole story.
        conversion.error = std::exchange(conversion.shortfall, {});
    else if (conversion.files.empty())
        conversion.error = QStringLiteral("its KOL files hold no records");
    return conversion;
}

} // namespace

ArchiveImportResult Kol_Import(const QString& archivePath, const QString& kolDir,
                               ArchiveExtractor& extractor, const ArchiveProgressFn& progress) {
    const DataFolder folder{kolDir, QStringLiteral("KOL"), QStringLiteral("KolDir")};
    return importArchive(archivePath, folder, extractor, progress, convertKol);
}

} // namespace morv
