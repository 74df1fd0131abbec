#pragma once

namespace morv {

class Kolodz;
class OddsWindow;

// Fills the odds window with the loaded KOL odds of race `race` (KolOdds_Load): caption,
// height, status panels and one row per runner with its win, place and popularity. The KOL
// odds have no race card, weights or result. Nothing happens without runners.
void KolOdds_Load(OddsWindow& window, const Kolodz& kol);

} // namespace morv
