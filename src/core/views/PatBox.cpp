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

// A pair's PAT odds; a part whose odds are not loaded or blank has none.
BoxPairOdds pairOdds(int a, int b, int n, const RaceContext& loaded) {
    const pUma98& uma = loaded.uma();
    const pWak& wak = loaded.wak();
    const int q = HorsePairIndex(a, b, n);
    const int k = BracketPairIndex(FrameOfHorse(a, n), FrameOfHorse(b, n));
    BoxPairOdds odds;
    if (uma.UmaLoaded() && !uma.Odds(q).trimmed().isEmpty())
        odds = {uma.UmaRen(q), uma.Odds(q), uma.wUmaL(q), {}, {}};
    if (wak.WakLoaded() && !wak.Odds(k).trimmed().isEmpty()) {
        odds.bracket = wak.Odds(k);
        odds.frames = wak.WakRen(k);
    }
    return odds;
}

} // namespace

bool Pat_Box(NinkiWindow& list, const RaceContext& loaded, OddsWindow& odds, int n) {
    if (!hasPairOdds(loaded, n))
        return false;
    const std::vector<int> horses = takeBoxSelection(odds, n);
    const bool scrolls =
        FillBoxList(list, horses, n, [&](int a, int b) { return pairOdds(a, b, n, loaded); });
    setListHead(list, loaded, odds, oddsDateCaption(loaded),
                scrolls ? kNinkiWideWidthTwips : kNinkiWidthTwips, kNinkiHeightTwips);
    return true;
}

} // namespace morv
