#pragma once

#include "KolRaceKey.h"

// The KOL odds record: one line of kol_ods.kd2 and of a meeting day's ".ods" file, one per race
// in race order, opened by the race key. It holds win, bracket quinella and quinella odds only.
namespace morv::kol_odds {

inline constexpr RecordField kWeekday{20, 2};
inline constexpr RecordField kRaceName{28, 30};
inline constexpr RecordField kGrade{72, 1};
inline constexpr RecordField kWeightRule{73, 2};
inline constexpr RecordField kAgeClass{98, 1};
inline constexpr RecordField kClass{99, 5};
inline constexpr RecordField kSaleKind{104, 1}; // "0" a forecast for a same-day sale
inline constexpr RecordField kOddsTime{105, 4}; // hhmm
inline constexpr RecordField kRunners{109, 2};

// Odds fields: the odds × 10 in digits, "*" above the scale or "-" none. The quinella pairs are
// laid out for 18 horses whatever the number of runners (KolPairIndex).
inline constexpr RecordEntries kWin{161, 5, 18, 1};
inline constexpr RecordEntries kBracket{251, 5, 36, 1};
inline constexpr RecordEntries kQuinella{431, 7, 153, 1};

inline constexpr qsizetype kLength = 1504; // with CR LF

} // namespace morv::kol_odds
