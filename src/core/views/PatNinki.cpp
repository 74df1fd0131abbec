// 連勝人気: the popularity list of the race's pairs.
#include "app/Vocabulary.h"
#include "Ninki.h"
#include "NinkiListHead.h"
#include "NinkiWindow.h"
#include "OddsWindow.h"
#include "pat/RaceContext.h"

namespace morv {
namespace {

constexpr int kBracketPairs = 36;

// One row per quinella pair, in the odds file's order (1,2), (1,3) .. (n-1,n).
void fillQuinellaPairs(Grid& grid, const RaceContext& loaded, int n) {
    const pUma98& uma = loaded.uma();
    const pWak& wak = loaded.wak();
    int row = 0;
    for (int a = 1; a < n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            const int q = ++row;
            grid.setText(row, NinkiColPair, uma.UmaRen(q));
            grid.setText(row, NinkiColQuinella, uma.Odds(q));
            grid.setText(row, NinkiColWideLow, uma.wUmaL(q));
            if (!wak.WakLoaded())
                continue;
            const int k = BracketPairIndex(FrameOfHorse(a, n), FrameOfHorse(b, n));
            grid.setText(row, NinkiColBracket, wak.Odds(k));
            grid.setText(row, NinkiColFrames, wak.WakRen(k));
        }
}

std::vector<int> bracketPairsWithOdds(const pWak& wak) {
    std::vector<int> pairs;
    for (int k = 1; k <= kBracketPairs; ++k)
        if (!wak.Odds(k).trimmed().isEmpty())
            pairs.push_back(k);
    return pairs;
}

} // namespace

bool Pat_Ninki(NinkiWindow& list, const RaceContext& loaded, const OddsWindow& odds, int n) {
    if (!odds.raceGrid.hasDataRows() || !hasPairOdds(loaded, n))
        return false;
    Grid& grid = list.grid;
    int keyColumn = NinkiColQuinella;
    if (loaded.uma().UmaLoaded()) {
        list.beginList(NinkiList::Popularity, u"人気", n * (n - 1) / 2 + 1, ScrollBars::Both);
        fillQuinellaPairs(grid, loaded, n);
    } else {
        const std::vector<int> pairs = bracketPairsWithOdds(loaded.wak());
        list.beginList(NinkiList::Popularity, u"人気", int(pairs.size()) + 1, ScrollBars::Both);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const int row = int(i) + 1;
            grid.setText(row, NinkiColBracket, loaded.wak().Odds(pairs[i]));
            grid.setText(row, NinkiColPair, loaded.wak().WakRen(pairs[i]));
            grid.setText(row, NinkiColFrames, loaded.wak().WakRen(pairs[i]));
        }
        keyColumn = NinkiColBracket;
    }
    grid.sortAscending(keyColumn);
    // The rank is the place after sorting: equal odds take consecutive ranks.
    for (int row = 1; row < grid.rowCount(); ++row)
        grid.setText(row, NinkiColKey, QString::number(row));
    setListHead(list, loaded, odds, oddsDateCaption(loaded), kNinkiWideWidthTwips,
                kNinkiHeightTwips);
    return true;
}

} // namespace morv
