#pragma once

#include "JvanRaceKey.h"

// The schedule record: one line of JracSch1.dat and of a "Jra" + year + ".sch" file, 285 bytes of
// code-page-932 text and CR LF, one per special race of the year. It opens with the first 14
// bytes of a race key (jvan_key): date, venue, meeting number and day number.
namespace morv::jvan_schedule {

inline constexpr qsizetype kLength = 287; // with CR LF

inline constexpr RecordField kWeekday{14, 1};
inline constexpr RecordField kName{15, 60};
inline constexpr RecordField kShortName{75, 6};
inline constexpr RecordField kEdition{81, 3}; // blank when none
inline constexpr RecordField kGrade{84, 1};   // calendar grade table

} // namespace morv::jvan_schedule
