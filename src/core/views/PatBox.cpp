// ボックス: every pair among the horses selected in the odds window.
#include "app/Vocabulary.h"
#include "BoxSelection.h"
#include "Ninki.h"
#include "NinkiListHead.h"
#include "NinkiWindow.h"
#include "OddsWindow.h"
#include "pat/RaceContext.h"

#include <vector>

namespace morv {
namespace {

constexpr int kOwnFrameRunners = 8;

// Fills the next row with the pair's odds; false, leaving the row, when neither part has odds
// for it. Both parts share the row, so a row never mixes two pairs.
bool fillPair(Grid& grid, int row, int a, int b, int n, const RaceContext& loaded) {
    const pUma98& uma = loaded.uma();
    const pWak& wak = loaded.wak();
    const int q = HorsePairIndex(a, b, n);
    const int k = BracketPairIndex(FrameOfHorse(a, n), FrameOfHorse(b, n));
    const bool quinella = uma.UmaLoaded() && !uma.Odds(q).trimmed().isEmpty();
    const bool bracket = wak.WakLoaded() && !wak.Odds(k).trimmed().isEmpty();
    if (!quinella && !bracket)
        return false;
    grid.setText(row, NinkiColKey, QString::number(row));
    if (quinella) {
        grid.setText(row, NinkiColPair, uma.UmaRen(q));
        grid.setText(row, NinkiColQuinella, uma.Odds(q));
        grid.setText(row, NinkiColWideLow, uma.wUmaL(q));
    }
    if (bracket) {
        grid.setText(row, NinkiColBracket, u' ' + wak.Odds(k));
        grid.setText(row, NinkiColFrames, wak.WakRen(k));
        if (n <= kOwnFrameRunners)
            grid.setText(row, NinkiColPair, wak.WakRen(k));
    }
    return true;
}

} // namespace

bool Pat_Box(NinkiWindow& list, const RaceContext& loaded, OddsWindow& odds, int n) {
    if (!hasPairOdds(loaded, n))
        return false;
    const std::vector<int> horses = takeBoxSelection(odds, n);
    const int s = int(horses.size());
    const int pairs = s * (s - 1) / 2;
    const bool scrolls = pairs < 1 || pairs > kBoxPairsInView;
    list.beginList(NinkiList::Box, u"No", pairs + 1,
                   scrolls ? ScrollBars::Both : ScrollBars::Horizontal);
    // Rows of pairs without any odds are left over, empty, at the end.
    int row = 1;
    for (int a = 0; a < s; ++a)
        for (int b = a + 1; b < s; ++b)
            if (fillPair(list.grid, row, horses[std::size_t(a)], horses[std::size_t(b)], n, loaded))
                ++row;
    setListHead(list, loaded, odds, oddsDateCaption(loaded),
                scrolls ? kNinkiWideWidthTwips : kNinkiWidthTwips, kNinkiHeightTwips);
    return true;
}

} // namespace morv
