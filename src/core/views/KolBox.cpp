// ボックス from the KOL odds.
#include "app/Vocabulary.h"
#include "BoxSelection.h"
#include "KolListHead.h"
#include "KolNinki.h"
#include "NinkiWindow.h"
#include "OddsWindow.h"
#include "racedata/kol/Kolodz.h"

namespace morv {
namespace {

// A pair's KOL odds; a blank part has none.
BoxPairOdds pairOdds(int a, int b, int n, const Kolodz& kol) {
    const int q = KolPairIndex(a, b);
    const int k = BracketPairIndex(FrameOfHorse(a, n), FrameOfHorse(b, n));
    BoxPairOdds odds;
    if (!kol.UmaOdds(q).isEmpty())
        odds = {kol.UmaRen(q), kol.UmaOdds(q), kol.WideL(q), {}, {}};
    if (!kol.WakOdds(k).isEmpty()) {
        odds.bracket = kol.WakOdds(k);
        odds.frames = kol.WakRen(k);
    }
    return odds;
}

} // namespace

bool Kol_Box(NinkiWindow& list, const Kolodz& kol, OddsWindow& odds, int n) {
    if (!kol.KolLoaded() || n < 1 || n > kKolHorses)
        return false;
    const std::vector<int> horses = takeBoxSelection(odds, n);
    const bool scrolls =
        FillBoxList(list, horses, n, [&](int a, int b) { return pairOdds(a, b, n, kol); });
    setKolListHead(list, kol, odds, kol.DateCaption(),
                   scrolls ? kNinkiWideWidthTwips : kNinkiWidthTwips, kNinkiHeightTwips);
    return true;
}

} // namespace morv
