#pragma once

namespace morv {

class OddsWindow;
class RaceContext;

// Fills the odds window with race `race` from the loaded PAT files: caption, height, status
// panels, one row per runner, then the result. Files that were not found leave their columns
// empty. Nothing happens when the odds give no runners.
void PatOdds_Load(OddsWindow& window, int race, const RaceContext& loaded);

} // namespace morv
