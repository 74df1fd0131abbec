#pragma once

#include "racedata/jravan/JvanImport.h"

class QWidget;

namespace morv {
struct Settings;
}

namespace morv::gui {

struct Desktop;

// `Jvan_Import` from a menu, into the settings' JvanDir (runArchiveImport).
ArchiveImportResult::Outcome runJvanImport(QWidget* parent, const Desktop& desktop,
                                           const Settings& settings, JvanImportMode mode);

} // namespace morv::gui
