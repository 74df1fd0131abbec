#pragma once

#include "racedata/ArchiveImport.h"

#include <QString>

// `Jvan_Import`: one JRA-VAN archive turned into the data files of the JRA-VAN data folder. The
// archive is extracted into a private working folder that is removed afterwards; the data folder
// gets its files only when the whole import succeeded.
namespace morv {

enum class JvanImportMode {
    RaceCard, // mode 0: JracDen1.dat and JracUmaj.dat split by meeting day (Jvan_SplitDen)
    Schedule, // mode 1: JracSch1.dat kept as "Jra" + year + ".sch" (Jvan_RenameSch)
};

// Existing files of the same names are replaced; an archive of the other kind, which lacks the
// file the mode converts, imports nothing. `progress` hears of the extraction.
ArchiveImportResult Jvan_Import(JvanImportMode mode, const QString& archivePath,
                                const QString& jvanDir, ArchiveExtractor& extractor,
                                const ArchiveProgressFn& progress = {});

} // namespace morv
