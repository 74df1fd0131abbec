#include "RaceOdds.h"

#include "PatNames.h"

namespace morv {

RaceOdds RaceOdds::load(const QString& oddsDir, const QString& key, bool popularity) {
    RaceOdds odds;
    const QString winPath = oddsDir + kPrefixZo + key;
    if (popularity)
        odds.wak.Pat_Wak_Ninki(winPath);
    else
        odds.wak.Pat_Wak(winPath);
    odds.uma.Pat_Uma(oddsDir + kPrefixUo + key);
    return odds;
}

int RaceOdds::RunnerCount() const {
    if (uma.UmaLoaded())
        return uma.RunnerCount();
    return wak.WakLoaded() ? wak.RunnerCount() : 0;
}

} // namespace morv
