#pragma once

#include "racedata/RecordField.h"

namespace morv {

// The 16-byte race key that opens a race record and each past race of a horse record; the
// schedule record starts with its first 14 bytes.
namespace jvan_key {
inline constexpr RecordField kYear{0, 4};
inline constexpr RecordField kMonth{4, 2};
inline constexpr RecordField kDay{6, 2};
inline constexpr RecordField kVenue{8, 2};
inline constexpr RecordField kMeeting{10, 2};   // 回: the meeting number within the year
inline constexpr RecordField kDayNumber{12, 2}; // 日目: the day within the meeting
inline constexpr RecordField kRace{14, 2};
} // namespace jvan_key

} // namespace morv
