#include "NinkiListHead.h"

#include "app/Width.h"
#include "NinkiWindow.h"
#include "OddsWindow.h"
#include "pat/RaceContext.h"

namespace morv {

bool hasPairOdds(const RaceContext& loaded, int runners) {
    return runners >= 1 && runners <= kPatHorseEntries &&
           (loaded.wak().WakLoaded() || loaded.uma().UmaLoaded());
}

QString oddsDateCaption(const RaceContext& loaded) {
    return loaded.wak().WakLoaded() ? loaded.wak().DateCaption() : loaded.uma().DateCaption();
}

int wheelListHeight(int n) {
    return n < kPatHorseEntries ? kNinkiHeightTwips - (kPatHorseEntries - n) * kGridRowTwips
                                : kNinkiHeightTwips;
}

void setListHead(NinkiWindow& list, const RaceContext& loaded, const OddsWindow& odds,
                 QString caption, int widthTwips, int heightTwips) {
    list.caption = std::move(caption);
    list.widthTwips = widthTwips;
    list.heightTwips = heightTwips;
    // Without the bracket odds file the quinella file names the venue and the odds time.
    const bool wakLoaded = loaded.wak().WakLoaded();
    list.panels = {
        (wakLoaded ? loaded.wak().Baba() : loaded.uma().Baba()).trimmed(),
        width::widen(QString::number(odds.currentRace())) + u'R',
        loaded.den().DenLoaded() ? loaded.den().StartTime() : QString(),
        wakLoaded ? loaded.wak().GetOddsTime() : loaded.uma().GetOddsTime(),
    };
}

} // namespace morv
