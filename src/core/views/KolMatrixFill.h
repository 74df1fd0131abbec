#pragma once

#include "MatrixWindow.h"

namespace morv {

class Kolodz;

// The KOL counterparts of Wak_Odds and Uma_Odds: the matrix window from the loaded KOL odds of
// race `race`. The KOL odds have no wide order: the pair order is the quinella order for every
// kind. Nothing without KOL odds.
void Kol_Wak_Odds(MatrixWindow& window, int race, const Kolodz& kol, bool byPopularity);
void Kol_Uma_Odds(MatrixWindow& window, int race, const Kolodz& kol, MatrixOrder order,
                  MatrixKind kind);

} // namespace morv
