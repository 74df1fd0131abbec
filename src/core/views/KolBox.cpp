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

constexpr int kOwnFrameRunners = 8;

// Fills the next row with the pair's odds; false, leaving the row, when neither part has odds
// for it. Both parts share the row, as in the PAT box list.
bool fillPair(Grid& grid, int row, int a, int b, int n, const Kolodz& kol) {
    const int q = KolPairIndex(a, b);
    const int k = BracketPairIndex(FrameOfHorse(a, n), FrameOfHorse(b, n));
    const bool quinella = !kol.UmaOdds(q).isEmpty();
    const bool bracket = !kol.WakOdds(k).isEmpty();
    if (!quinella && !bracket)
        return false;
    grid.setText(row, NinkiColKey, QString::number(row));
    if (quinella) {
        grid.setText(row, NinkiColPair, kol.UmaRen(q));
        grid.setText(row, NinkiColQuinella, kol.UmaOdds(q));
        grid.setText(row, NinkiColWideLow, kol.WideL(q));
    }
    if (bracket) {
        grid.setText(row, NinkiColBracket, u' ' + kol.WakOdds(k));
        grid.setText(row, NinkiColFrames, kol.WakRen(k));
        if (n <= kOwnFrameRunners)
            grid.setText(row, NinkiColPair, kol.WakRen(k));
    }
    return true;
}

} // namespace

bool Kol_Box(NinkiWindow& list, const Kolodz& kol, OddsWindow& odds, int n) {
    if (!kol.KolLoaded() || n < 1 || n > kKolHorses)
        return false;
    const std::vector<int> horses = takeBoxSelection(odds, n);
    const int s = int(horses.size());
    const int pairs = s * (s - 1) / 2;
    const bool scrolls = pairs < 1 || pairs > kBoxPairsInView;
    list.beginList(NinkiList::Box, u"No", pairs + 1,
                   scrolls ? ScrollBars::Both : ScrollBars::Horizontal);
    int row = 1;
    for (int a = 0; a < s; ++a)
        for (int b = a + 1; b < s; ++b)
            if (fillPair(list.grid, row, horses[std::size_t(a)], horses[std::size_t(b)], n, kol))
                ++row;
    setKolListHead(list, kol, odds, kol.DateCaption(),
                   scrolls ? kNinkiWideWidthTwips : kNinkiWidthTwips, kNinkiHeightTwips);
    return true;
}

} // namespace morv
