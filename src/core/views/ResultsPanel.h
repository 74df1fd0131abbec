#pragma once

#include "app/Grid.h"

namespace morv {

class RaceContext;

// Shows the loaded result of the race: the names of the first three finishers coloured in the
// race grid, and the side panel as the results panel (first five finishers, payouts of every
// bet type). Nothing happens without runners or without a results file.
void Sei_Viewer(const RaceContext& loaded, int runners, Grid& raceGrid, Grid& sidePanel);

} // namespace morv
