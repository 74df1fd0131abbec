#pragma once

#include "racedata/RecordField.h"

// The 20-byte race key that opens a KOL race record, runner record, odds record and each past
// race of a horse record.
namespace morv::kol_key {

inline constexpr RecordField kVenue{0, 2}; // KOL venue table
inline constexpr RecordField kMeeting{6, 2};
inline constexpr RecordField kDayNumber{8, 2};
inline constexpr RecordField kRace{10, 2};
inline constexpr RecordField kYear{12, 4};
inline constexpr RecordField kMonth{16, 2};
inline constexpr RecordField kDay{18, 2};

// Lines of one meeting day share the venue and meeting fields; the date names their files.
inline constexpr RecordField kMeetingDay{0, 10};
inline constexpr RecordField kDate{12, 8}; // YYYYMMDD
inline constexpr qsizetype kLength = 20;

} // namespace morv::kol_key
