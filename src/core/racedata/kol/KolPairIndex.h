#pragma once

// The KOL odds files lay the quinella pairs out for a field of 18 horses whatever the number of
// runners: (1,2) is 1, (1,18) 17, (2,3) 18 … (17,18) 153.
namespace morv {

inline constexpr int kKolHorses = 18;
inline constexpr int kKolPairs = kKolHorses * (kKolHorses - 1) / 2;

// The index of horses a and b in either order; 0 when they are equal or either is no horse of
// the 18.
int KolPairIndex(int a, int b);

} // namespace morv
