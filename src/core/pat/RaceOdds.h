#pragma once

#include "PUma98.h"
#include "PWak.h"

#include <QString>

// The two odds files of one race, read together: win, place and bracket odds ("Zo-") and
// quinella and wide odds ("Uo-").
namespace morv {

struct RaceOdds {
    pWak wak;
    pUma98 uma;

    // Reads OddsDir + "Zo-" + key and OddsDir + "Uo-" + key into fresh readers; with
    // `popularity` the runners are also ranked by win odds (pWak::Ninki).
    static RaceOdds load(const QString& oddsDir, const QString& key, bool popularity);

    // The race's current runner count: that of the odds file read last ("Uo-" before "Zo-");
    // 0 when neither was read.
    int RunnerCount() const;
};

} // namespace morv
