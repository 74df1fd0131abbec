#pragma once

#include "JvanRaceKey.h"

// The race record: one line of JracDen1.dat and of a meeting day's ".den" file, 1461 bytes of
// code-page-932 text and CR LF. The fields the program does not read keep their widths only
// through the offsets of the fields after them.
namespace morv::jvan_race {

inline constexpr qsizetype kLength = 1463; // with CR LF

// The race key (jvan_key) takes bytes 0 to 15.
inline constexpr RecordField kWeekday{16, 1};
inline constexpr RecordField kName{17, 60};
inline constexpr qsizetype kNameShownBytes = 30;
inline constexpr RecordField kEdition{83, 3}; // 0: the race has no edition number
inline constexpr RecordField kGrade{86, 1};
inline constexpr RecordField kRaceKind{87, 2};
inline constexpr RecordField kWeightRule{92, 1};
inline constexpr RecordEntries kConditions{93, 3, 5};
inline constexpr int kClassCondition = 4; // the fifth condition code holds the class
inline constexpr RecordField kDistance{132, 4};
inline constexpr RecordField kTrack{136, 2};
inline constexpr RecordEntries kPrizes{197, 7, 5}; // the second prize-money list
inline constexpr RecordField kPrize{0, 7};
inline constexpr RecordField kPostTime{319, 4}; // HHMM, blank when not set
inline constexpr RecordField kRunners{324, 2};
inline constexpr RecordField kPreSale{326, 1};

// Runner slots: slot k holds the (k + 1)-th runner; the runner count says how many are in use.
inline constexpr RecordEntries kSlots{327, 63, 18};

} // namespace morv::jvan_race

// Fields of a runner slot, offsets within the slot.
namespace morv::jvan_slot {

inline constexpr RecordField kHorseNumber{0, 2};
inline constexpr RecordField kFrame{2, 1};
inline constexpr RecordField kHorseId{3, 10};
inline constexpr RecordField kName{13, 18};
inline constexpr RecordField kSex{31, 1};
inline constexpr RecordField kCarried{32, 3}; // weight carried in 0.1 kg
inline constexpr RecordField kBlinker{35, 1};
inline constexpr RecordField kJockeyCode{36, 5};
inline constexpr RecordField kJockey{41, 8};
inline constexpr RecordField kApprentice{49, 1};
inline constexpr RecordField kTrainerCode{50, 5};
inline constexpr RecordField kTrainer{55, 8};

} // namespace morv::jvan_slot
