#pragma once

#include "SortTable.h"

#include <functional>
#include <vector>

// Orders of a race's frames and horses by their loaded odds, laid out in a sort table: each
// order clears the table, puts its keys into row 1 and the frame or horse numbers into row 2 of
// columns 1..n and sorts them ascending. An order whose odds are not loaded leaves the table as
// it was.
namespace morv {

struct RaceOdds;

// The result of the last win order: keys and horse numbers from the favourite on, by position
// 1..n; an empty key and horse 0 for a position not filled.
class WinOrderLists {
  public:
    const SortCell& key(int position) const;
    int horse(int position) const;
    void fill(const SortTable& table, int n);

  private:
    std::vector<SortCell> m_keys;
    std::vector<int> m_horses;
};

// Frames 1..8 by the sum of their bracket odds against the seven other frames, a missing odds
// counting as 999 (same-frame pairs left out).
void FrameOrder(SortTable& table, const RaceOdds& odds);

// Horses 1..n by the sum of their quinella odds against every other horse, a missing odds
// counting as 9999.
void QuinellaOrder(SortTable& table, const RaceOdds& odds, int n);

// The same with the low end of the wide odds.
void WideOrder(SortTable& table, const RaceOdds& odds, int n);

// Horses 1..n by win odds; a horse without odds is keyed by its odds text ("ﾄﾘｹｼ"), which puts
// it after every horse with odds. The lists receive the sorted keys and horses.
void WinOrder(SortTable& table, WinOrderLists& lists, const RaceOdds& odds, int n);

// The same orders over odds a caller gives (another source's odds): bracket odds by bracket pair
// index, pair odds of two horses, win odds by horse.
using BracketOddsOf = std::function<QString(int bracketPair)>;
using PairOddsOf = std::function<QString(int horse, int other)>;
using WinOddsOf = std::function<QString(int horse)>;
void FrameOrderOf(SortTable& table, const BracketOddsOf& odds);
void PairOrderOf(SortTable& table, int n, const PairOddsOf& odds);
void WinOrderOf(SortTable& table, WinOrderLists& lists, int n, const WinOddsOf& odds);

} // namespace morv
