#pragma once

#include "bets/DayFiles.h"
#include "racedata/ArchiveImport.h"

#include <functional>

class QWidget;

namespace morv::gui {

struct Desktop;

// Runs one archive import.
using ArchiveImportFn =
    std::function<ArchiveImportResult(const QString& archive, const ArchiveProgressFn& progress)>;

// An archive import from a menu: the open dialog `dialog`, a progress dialog that keeps the
// windows answering (its Cancel stops the import before anything is written) and, when the
// import failed, a message saying what failed. A cancelled dialog does nothing.
ArchiveImportResult::Outcome runArchiveImport(QWidget* parent, const Desktop& desktop,
                                              const BetFileDialogSetup& dialog,
                                              const ArchiveImportFn& import);

} // namespace morv::gui
