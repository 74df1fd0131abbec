#pragma once

#include "racedata/ArchiveExtractor.h"
#include "racedata/DataFileSet.h"

#include <QString>
#include <vector>

// `Jvan_Import`: one JRA-VAN archive turned into the data files of the JRA-VAN data folder. The
// archive is extracted into a private working folder that is removed afterwards; the data folder
// gets its files only when the whole import succeeded.
namespace morv {

enum class JvanImportMode {
    RaceCard, // mode 0: JracDen1.dat and JracUmaj.dat split by meeting day (Jvan_SplitDen)
    Schedule, // mode 1: JracSch1.dat kept as "Jra" + year + ".sch" (Jvan_RenameSch)
};

struct JvanImportResult {
    enum class Outcome {
        Imported,
        NothingToImport, // an archive of the other kind: it lacks the file the mode converts
        Cancelled,
        Failed,
    };

    Outcome outcome = Outcome::Failed;
    QString message; // Failed: what failed, naming the archive or file and why
    std::vector<WrittenFile> written;
};

// Existing files of the same names are replaced. `progress` hears of the extraction.
JvanImportResult Jvan_Import(JvanImportMode mode, const QString& archivePath,
                             const QString& jvanDir, ArchiveExtractor& extractor,
                             const ArchiveProgressFn& progress = {});

} // namespace morv
