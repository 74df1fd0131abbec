#pragma once

#include "JvanField.h"

// The race record: one line of JracDen1.dat and of a meeting day's ".den" file, 1461 bytes of
// code-page-932 text and CR LF. The fields the program does not read keep their widths only
// through the offsets of the fields after them.
namespace morv::jvan_race {

inline constexpr qsizetype kLength = 1463; // with CR LF

// The race key (jvan_key) takes bytes 0 to 15.
inline constexpr JvanField kWeekday{16, 1};
inline constexpr JvanField kName{17, 60};
inline constexpr qsizetype kNameShownBytes = 30;
inline constexpr JvanField kEdition{83, 3}; // 0: the race has no edition number
inline constexpr JvanField kGrade{86, 1};
inline constexpr JvanField kRaceKind{87, 2};
inline constexpr JvanField kWeightRule{92, 1};
inline constexpr JvanEntries kConditions{93, 3, 5};
inline constexpr int kClassCondition = 4; // the fifth condition code holds the class
inline constexpr JvanField kDistance{132, 4};
inline constexpr JvanField kTrack{136, 2};
inline constexpr JvanEntries kPrizes{197, 7, 5}; // the second prize-money list
inline constexpr JvanField kPrize{0, 7};
inline constexpr JvanField kPostTime{319, 4}; // HHMM, blank when not set
inline constexpr JvanField kRunners{324, 2};
inline constexpr JvanField kPreSale{326, 1};

// Runner slots: slot k holds the (k + 1)-th runner; the runner count says how many are in use.
inline constexpr JvanEntries kSlots{327, 63, 18};

} // namespace morv::jvan_race

// Fields of a runner slot, offsets within the slot.
namespace morv::jvan_slot {

inline constexpr JvanField kHorseNumber{0, 2};
inline constexpr JvanField kFrame{2, 1};
inline constexpr JvanField kHorseId{3, 10};
inline constexpr JvanField kName{13, 18};
inline constexpr JvanField kSex{31, 1};
inline constexpr JvanField kCarried{32, 3}; // weight carried in 0.1 kg
inline constexpr JvanField kBlinker{35, 1};
inline constexpr JvanField kJockeyCode{36, 5};
inline constexpr JvanField kJockey{41, 8};
inline constexpr JvanField kApprentice{49, 1};
inline constexpr JvanField kTrainerCode{50, 5};
inline constexpr JvanField kTrainer{55, 8};

} // namespace morv::jvan_slot
