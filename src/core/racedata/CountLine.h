#pragma once

#include <array>
#include <QString>

// The results counts of a horse, first, second and third places and unplaced runs, and the line
// that shows them.
namespace morv {

using PlaceCounts = std::array<int, 4>;

// Counts added count by count.
PlaceCounts SumCounts(const PlaceCounts& a, const PlaceCounts& b);

// c1, c2 and c3 right-aligned in 2 characters and c4 in 3, joined by "-": 3, 1, 0 and 12 give
// " 3- 1- 0- 12".
QString CountLine(const PlaceCounts& counts);

} // namespace morv
