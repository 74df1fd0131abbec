#include "JvanImportRunner.h"

#include "app/Settings.h"
#include "ArchiveImportRunner.h"
#include "racedata/jravan/JvanImportDialog.h"
#include "racedata/LhaExtractor.h"

namespace morv::gui {

ArchiveImportResult::Outcome runJvanImport(QWidget* parent, const Desktop& desktop,
                                           const Settings& settings, JvanImportMode mode) {
    return runArchiveImport(parent, desktop, JvanImportDialog(mode, settings),
                            [&](const QString& archive, const ArchiveProgressFn& progress) {
                                LhaExtractor extractor;
                                return Jvan_Import(mode, archive, settings.JvanDir, extractor,
                                                   progress);
                            });
}

} // namespace morv::gui
