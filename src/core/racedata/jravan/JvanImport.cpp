#include "JvanImport.h"

#include "app/FileLookup.h"
#include "JvanScheduleImport.h"
#include "JvanSplit.h"

namespace morv {
namespace {

ImportConversion convertRaceCard(const QString& work) {
    ImportConversion conversion;
    const QString racesPath = findFile(work, kJvanRaceMember);
    if (racesPath.isEmpty()) {
        conversion.missing = kJvanRaceMember;
        return conversion;
    }
    const std::optional<QByteArray> races = readExtracted(racesPath, conversion.error);
    if (!races)
        return conversion;
    std::optional<QByteArray> horses;
    if (const QString horsesPath = findFile(work, kJvanHorseMember); !horsesPath.isEmpty()) {
        horses = readExtracted(horsesPath, conversion.error);
        if (!horses)
            return conversion;
    }
    JvanSplit split = Jvan_SplitDen(*races, horses);
    conversion.error = split.error;
    conversion.files = std::move(split.files);
    if (conversion.error.isEmpty() && conversion.files.empty())
        conversion.error = QStringLiteral("%1 holds no races").arg(kJvanRaceMember);
    return conversion;
}

ImportConversion convertSchedule(const QString& work) {
    ImportConversion conversion;
    const QString path = findFile(work, kJvanScheduleMember);
    if (path.isEmpty()) {
        conversion.missing = kJvanScheduleMember;
        return conversion;
    }
    std::optional<QByteArray> schedule = readExtracted(path, conversion.error);
    if (!schedule)
        return conversion;
    JvanScheduleImport kept = Jvan_RenameSch(std::move(*schedule));
    conversion.error = kept.error;
    if (kept.error.isEmpty())
        conversion.files.push_back(std::move(kept.file));
    return conversion;
}

} // namespace

ArchiveImportResult Jvan_Import(JvanImportMode mode, const QString& archivePath,
                                const QString& jvanDir, ArchiveExtractor& extractor,
                                const ArchiveProgressFn& progress) {
    const DataFolder folder{jvanDir, QStringLiteral("JRA-VAN"), QStringLiteral("JvanDir")};
    return importArchive(archivePath, folder, extractor, progress,
                         mode == JvanImportMode::RaceCard ? convertRaceCard : convertSchedule);
}

} // namespace morv
