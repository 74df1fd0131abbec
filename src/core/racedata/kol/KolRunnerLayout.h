#pragma once

#include "KolRaceKey.h"

// The KOL runner record: one line of kol_den2.kd2 and of a meeting day's ".de2" file, 741 bytes
// of code-page-932 text and CR LF, one per runner in race order; line k of the day's ".uma" file
// is the same runner's horse record.
namespace morv::kol_runner {

inline constexpr qsizetype kLength = 743; // with CR LF

// The race key (kol_key) takes bytes 0 to 19.
inline constexpr RecordField kName{32, 30};
inline constexpr RecordField kSex{64, 1};
inline constexpr RecordField kAge{65, 2};
inline constexpr RecordField kBlinker{147, 1};
inline constexpr RecordField kCarried{148, 3}; // 0.1 kg
inline constexpr RecordField kJockey{188, 8};  // short form
inline constexpr RecordField kMark{254, 1};    // prediction mark table

// Training entries 1 to 3 of 117 bytes; of each only the evaluation is read.
inline constexpr RecordEntries kTrainings{255, 117, 3, 1};
inline constexpr RecordField kTrainingEvaluation{76, 1};

} // namespace morv::kol_runner
