#include "KolNewsOdds.h"

#include "racedata/kol/Kolodz.h"

namespace morv {

KolNewsOdds KolNewsOddsOf(const Kolodz& kolodz) {
    KolNewsOdds odds;
    odds.loaded = kolodz.KolLoaded();
    for (int h = 1; h <= kKolHorses; ++h) {
        odds.win.push_back(kolodz.Tan(h));
        odds.popularity.push_back(kolodz.Ninki(h));
    }
    return odds;
}

} // namespace morv
