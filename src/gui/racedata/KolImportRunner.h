#pragma once

#include "racedata/kol/KolImport.h"

class QWidget;

namespace morv {
struct Settings;
}

namespace morv::gui {

struct Desktop;

// `Kol_Import` from a menu, into the settings' KolDir (runArchiveImport).
ArchiveImportResult::Outcome runKolImport(QWidget* parent, const Desktop& desktop,
                                          const Settings& settings, KolImportMode mode);

} // namespace morv::gui
