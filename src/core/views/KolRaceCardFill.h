#pragma once

#include <QString>

namespace morv {

class Grid;

// Fills columns 2 to 6 of the odds window's race grid (Kol_Den) from the KOL runner records of
// the meeting day `stem`: records start + 1 to start + n, row by row, with name, jockey, weight
// carried, the paper's mark and the training evaluations. It runs after the odds fill, so it
// writes over the "ﾄﾘｹｼ" of scratched horses too. Without the ".de2" file the columns stay empty.
void Kol_Den(Grid& raceGrid, const QString& kolDir, const QString& stem, int start, int n);

} // namespace morv
