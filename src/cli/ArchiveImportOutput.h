#pragma once

#include "racedata/ArchiveImport.h"

#include <QString>

// The output of the archive-import commands.
namespace morv::cli {

// Progress for a person watching: only on a terminal, so that logs and pipes stay clean.
ArchiveProgressFn terminalProgress();

// Ends the progress line, prints "wrote NAME BYTES" per file written and gives the exit code.
// `nothingHint` follows the message of an archive that holds nothing to import.
int reportImport(const ArchiveImportResult& result, const QString& nothingHint);

} // namespace morv::cli
