#include "KolImportRunner.h"

#include "app/Settings.h"
#include "ArchiveImportRunner.h"
#include "racedata/kol/KolImportDialog.h"
#include "racedata/LhaExtractor.h"

namespace morv::gui {

ArchiveImportResult::Outcome runKolImport(QWidget* parent, const Desktop& desktop,
                                          const Settings& settings, KolImportMode mode) {
    return runArchiveImport(parent, desktop, KolImportDialog(mode, settings),
                            [&](const QString& archive, const ArchiveProgressFn& progress) {
                                LhaExtractor extractor;
                                return Kol_Import(archive, settings.KolDir, extractor, progress);
                            });
}

} // namespace morv::gui
