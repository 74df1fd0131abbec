#pragma once

#include "racedata/jravan/JvanImport.h"

class QWidget;

namespace morv {
struct Settings;
}

namespace morv::gui {

struct Desktop;

// `Jvan_Import` from a menu: the open dialog of the mode's archives, a progress dialog that
// keeps the windows answering (its Cancel stops the import before anything is written) and,
// when the import failed, a message saying what failed. A cancelled dialog does nothing.
JvanImportResult::Outcome runJvanImport(QWidget* parent, const Desktop& desktop,
                                        const Settings& settings, JvanImportMode mode);

} // namespace morv::gui
