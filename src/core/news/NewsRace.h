#pragma once

#include <QString>

namespace morv {

// What every runner's row of the news takes from the race.
struct NewsRace {
    QString surface;  // SibaDirt
    QString jump;     // HeichiJump
    QString distance; // Kyori
};

} // namespace morv
