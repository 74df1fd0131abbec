#pragma once

// The lists of the list window from the loaded KOL odds of the race shown in the odds window:
// the counterparts of Pat_Ninki, Pat_Nagasi and Pat_Box. Each rebuilds the whole list for a race of
// `n` runners and gives whether it was drawn: without KOL odds it leaves the window as it is.
namespace morv {

class Kolodz;
class NinkiWindow;
class OddsWindow;

// 連勝人気: below nine runners every horse is a frame of its own and the list holds the bracket
// pairs that have odds; from nine runners on, every quinella pair with its bracket and wide
// odds, blanks included.
bool Kol_Ninki(NinkiWindow& list, const Kolodz& kol, const OddsWindow& odds, int n);

// 軸馬: the axis horse against every other runner, rows in the odds window's order.
bool Kol_Nagasi(NinkiWindow& list, const Kolodz& kol, const OddsWindow& odds, int n, int axis);

// ボックス: every pair among the horses selected in the odds window, whose selection marks are
// removed.
bool Kol_Box(NinkiWindow& list, const Kolodz& kol, OddsWindow& odds, int n);

// 前↑ (step -1) and ↓次 (step +1), and a double click on a horse of the wheel list, as with the
// PAT odds.
bool stepWheel(NinkiWindow& list, int step, const Kolodz& kol, const OddsWindow& odds);
bool wheelOnDoubleClick(NinkiWindow& list, int row, int column, const Kolodz& kol,
                        const OddsWindow& odds);

} // namespace morv
