#pragma once

// The lists of the list window from the PAT odds of the race shown in the odds window. Each
// operation rebuilds the whole list for a race of `n` runners and gives whether it was drawn:
// without the odds it needs it leaves the window as it is.
namespace morv {

class NinkiWindow;
class OddsWindow;
class RaceContext;

// 連勝人気: every quinella pair ordered by its odds and ranked, with the bracket and wide odds
// of the pair; only the bracket pairs that have odds when the quinella odds were not read.
bool Pat_Ninki(NinkiWindow& list, const RaceContext& loaded, const OddsWindow& odds, int n);

// 軸馬: the axis horse against every other runner, rows in the odds window's order. The axis
// becomes the window's axis; 0 gives 1, a horse beyond the runners draws nothing.
bool Pat_Nagasi(NinkiWindow& list, const RaceContext& loaded, const OddsWindow& odds, int n,
                int axis);

// ボックス: every pair among the horses selected in the odds window, whose selection marks are
// removed.
bool Pat_Box(NinkiWindow& list, const RaceContext& loaded, OddsWindow& odds, int n);

// 前↑ (step -1) and ↓次 (step +1): the wheel of the axis one horse on, wrapping past the ends.
bool stepWheel(NinkiWindow& list, int step, const RaceContext& loaded, const OddsWindow& odds);

// A double click on the list grid: the wheel of the horse clicked in the wheel list.
bool wheelOnDoubleClick(NinkiWindow& list, int row, int column, const RaceContext& loaded,
                        const OddsWindow& odds);

} // namespace morv
