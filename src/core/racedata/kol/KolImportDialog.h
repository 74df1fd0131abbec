#pragma once

#include "bets/DayFiles.h"
#include "KolImport.h"

// The open dialog of `Kol_Import`: "ファイル解凍" in the settings' KolLhaDir, the filter of the
// mode's archives first.
namespace morv {

struct Settings;

BetFileDialogSetup KolImportDialog(KolImportMode mode, const Settings& settings);

} // namespace morv
