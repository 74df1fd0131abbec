#pragma once

#include "bets/DayFiles.h"
#include "JvanImport.h"

// The open dialog of `Jvan_Import`: "ファイル解凍" in the settings' JvanLhaDir, the filter of the
// mode's archives first.
namespace morv {

struct Settings;

BetFileDialogSetup JvanImportDialog(JvanImportMode mode, const Settings& settings);

} // namespace morv
