#pragma once

#include "KolRaceKey.h"

// The KOL race record: one line of kol_den1.kd2 and of a meeting day's ".de1" file, 777 bytes of
// code-page-932 text and CR LF, one per race. The fields the program does not read keep their
// widths only through the offsets of the fields after them.
namespace morv::kol_race {

inline constexpr qsizetype kLength = 779; // with CR LF

// The race key (kol_key) takes bytes 0 to 19.
inline constexpr RecordField kWeekday{20, 2};
inline constexpr RecordField kJump{24, 1};    // "1": a jump race
inline constexpr RecordField kEdition{25, 3}; // 0: the race has no edition number
inline constexpr RecordField kName{28, 30};
inline constexpr RecordField kGrade{72, 1};
inline constexpr RecordField kWeightRule{73, 2};
inline constexpr RecordField kAdditionalCondition{93, 2};
inline constexpr RecordField kDesignation{95, 2};
inline constexpr RecordField kAgeClass{98, 1};
inline constexpr RecordField kClass{99, 5};
inline constexpr RecordField kSurface{104, 1};
inline constexpr RecordField kDirection{105, 1};
inline constexpr RecordField kCourseRoute{106, 1};
inline constexpr RecordField kCourseLane{107, 1};
inline constexpr RecordField kDistance{108, 4};
// The course record.
inline constexpr RecordField kRecordDate{113, 8}; // YYYYMMDD
inline constexpr RecordField kRecordTime{121, 4};
inline constexpr RecordField kRecordHorse{125, 30};
inline constexpr RecordField kRecordCarried{155, 3}; // 0.1 kg
inline constexpr RecordField kRecordJockey{158, 8};
inline constexpr RecordField kPreSale{330, 1};
inline constexpr RecordField kPostTime{331, 5}; // HH:MM
inline constexpr RecordField kRunners{336, 2};
inline constexpr RecordEntries kTimes{340, 4, 2, 1}; // time 1 and time 2, 4 characters each
inline constexpr RecordField kTime{0, 4};
inline constexpr RecordField kPace{348, 1};

// Runner entries 1 to 28: frame and horse number.
inline constexpr RecordEntries kEntries{497, 10, 28, 1};
inline constexpr RecordField kEntryFrame{0, 1};
inline constexpr RecordField kEntryHorse{1, 2};

} // namespace morv::kol_race
