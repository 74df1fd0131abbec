#pragma once

#include "MatrixWindow.h"

namespace morv {

class RaceContext;

// The runner count the horse matrix is laid out for: the loaded odds' count, held to the 18
// horses a PAT file has room for, so a garbled count never sizes the grid.
int matrixRunners(const RaceContext& loaded);

// Fills an empty matrix window with the bracket quinella odds of race `race`, frame against
// frame, the columns by frame order when `byPopularity` is set. Nothing without the win odds
// file.
void Wak_Odds(MatrixWindow& window, int race, const RaceContext& loaded, bool byPopularity);

// Fills an empty matrix window with the quinella (kind 馬連) or low or high wide odds of race
// `race`, horse against horse, in `order`. Only the window's height without the quinella file.
void Uma_Odds(MatrixWindow& window, int race, const RaceContext& loaded, MatrixOrder order,
              MatrixKind kind);

} // namespace morv
