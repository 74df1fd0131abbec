// 連勝人気 from the KOL odds.
#include "KolNinki.h"

#include "app/Vocabulary.h"
#include "KolListHead.h"
#include "NinkiWindow.h"
#include "OddsWindow.h"
#include "racedata/kol/Kolodz.h"

namespace morv {
namespace {

// Up to eight runners every horse has a frame of its own.
constexpr int kOwnFrameRunners = 8;

// The bracket pairs of different horses that have odds, each once.
int fillBracketPairs(NinkiWindow& list, const Kolodz& kol, int n) {
    std::vector<int> pairs;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (!kol.WakOdds(BracketPairIndex(a, b)).trimmed().isEmpty())
                pairs.push_back(BracketPairIndex(a, b));
    list.beginList(NinkiList::Popularity, u"人気", int(pairs.size()) + 1, ScrollBars::Both);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const int row = int(i) + 1;
        list.grid.setText(row, NinkiColBracket, kol.WakOdds(pairs[i]));
        list.grid.setText(row, NinkiColPair, kol.WakRen(pairs[i]));
        list.grid.setText(row, NinkiColFrames, kol.WakRen(pairs[i]));
    }
    return NinkiColBracket;
}

int fillQuinellaPairs(NinkiWindow& list, const Kolodz& kol, int n) {
    list.beginList(NinkiList::Popularity, u"人気", n * (n - 1) / 2 + 1, ScrollBars::Both);
    Grid& grid = list.grid;
    int row = 0;
    for (int a = 1; a < n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            const int q = KolPairIndex(a, b);
            const int k = BracketPairIndex(FrameOfHorse(a, n), FrameOfHorse(b, n));
            ++row;
            grid.setText(row, NinkiColPair, kol.UmaRen(q));
            grid.setText(row, NinkiColQuinella, kol.UmaOdds(q));
            grid.setText(row, NinkiColWideLow, kol.WideL(q));
            grid.setText(row, NinkiColBracket, kol.WakOdds(k));
            grid.setText(row, NinkiColFrames, kol.WakRen(k));
        }
    return NinkiColQuinella;
}

} // namespace

bool Kol_Ninki(NinkiWindow& list, const Kolodz& kol, const OddsWindow& odds, int n) {
    if (!odds.raceGrid.hasDataRows() || !kol.KolLoaded() || n < 1 || n > kKolHorses)
        return false;
    const int keyColumn =
        n <= kOwnFrameRunners ? fillBracketPairs(list, kol, n) : fillQuinellaPairs(list, kol, n);
    Grid& grid = list.grid;
    grid.sortAscending(keyColumn);
    // The rank is the place after sorting: equal odds take consecutive ranks.
    for (int row = 1; row < grid.rowCount(); ++row)
        grid.setText(row, NinkiColKey, QString::number(row));
    setKolListHead(list, kol, odds, kol.DateCaption(), kNinkiWideWidthTwips, kNinkiHeightTwips);
    return true;
}

} // namespace morv
