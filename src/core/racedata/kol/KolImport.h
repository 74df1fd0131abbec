#pragma once

#include "racedata/ArchiveImport.h"

#include <QString>

// `Kol_Import`: one KOL archive turned into the meeting-day files of the KOL data folder. What is
// converted follows the archive's members, whichever dialog filter picked it: the race-card
// files (kol_den1.kd2, kol_den2.kd2, kol_uma.kd2) by Kol_SplitDen, each odds file (kol_sei1.kd2,
// kol_sei2.kd2, kol_ods.kd2, kol_kod.kd2) by Kol_SplitOdds; the staff and bloodline files are
// left. The archive is extracted into a private working folder that is removed afterwards; the
// data folder gets its files only when every file was converted.
namespace morv {

enum class KolImportMode {
    RaceCard, // mode 0: the dialog lists the race-card archives first
    Odds,     // mode 1: the odds archives first
};

// Existing files of the same names are replaced. A race-card archive that holds kol_den1.kd2 but
// lacks kol_den2.kd2 or kol_uma.kd2 gets its ".de1" files only and is reported as failed; one
// without kol_den1.kd2 converts no race-card file; an archive without any of these imports
// nothing. `progress` hears of the extraction.
ArchiveImportResult Kol_Import(const QString& archivePath, const QString& kolDir,
                               ArchiveExtractor& extractor, const ArchiveProgressFn& progress = {});

} // namespace morv
