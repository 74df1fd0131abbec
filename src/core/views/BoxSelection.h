#pragma once

#include <functional>
#include <QString>
#include <vector>

namespace morv {

class NinkiWindow;
class OddsWindow;

// The horses of the box list: those whose number carries the selection mark in the odds
// window's first n rows, in its order. The marks are removed.
std::vector<int> takeBoxSelection(OddsWindow& odds, int n);

// More pairs than this need the list's vertical scroll bar.
inline constexpr int kBoxPairsInView = 18;

// The odds of one pair of the box list, whichever source they come from. An empty `quinella` or
// `bracket` means that part has no odds for the pair.
struct BoxPairOdds {
    QString horses; // the pair as the quinella part names it
    QString quinella;
    QString wideLow;
    QString bracket;
    QString frames; // the frame pair
};

// Begins the box list of `horses` (n runners) and fills a row per pair with odds, in pair order.
// Both parts of a pair share its row, so a row never mixes two pairs; pairs without any odds are
// left out and their rows stay empty at the end. Gives whether the list needs its vertical scroll
// bar.
bool FillBoxList(NinkiWindow& list, const std::vector<int>& horses, int n,
                 const std::function<BoxPairOdds(int a, int b)>& oddsOf);

} // namespace morv
