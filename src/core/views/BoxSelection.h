#pragma once

#include <vector>

namespace morv {

class OddsWindow;

// The horses of the box list: those whose number carries the selection mark in the odds
// window's first n rows, in its order. The marks are removed.
std::vector<int> takeBoxSelection(OddsWindow& odds, int n);

// More pairs than this need the list's vertical scroll bar.
inline constexpr int kBoxPairsInView = 18;

} // namespace morv
