#pragma once

#include "KolRaceKey.h"

// The KOL odds record: one line of kol_ods.kd2 and of a meeting day's ".ods" file, one per race
// in race order, opened by the race key.
namespace morv::kol_odds {

inline constexpr qsizetype kLength = 1504; // with CR LF

} // namespace morv::kol_odds
