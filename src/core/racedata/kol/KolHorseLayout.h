#pragma once

#include "KolRaceKey.h"

// The KOL horse record: one line of kol_uma.kd2 and of a meeting day's ".uma" file, 5164 bytes of
// code-page-932 text and CR LF; line k belongs to line k of the day's ".de2" file.
namespace morv::kol_horse {

inline constexpr qsizetype kLength = 5166; // with CR LF

inline constexpr RecordField kName{7, 30};
inline constexpr RecordField kBirthYear{77, 4};
inline constexpr RecordField kBirthMonth{81, 2};
inline constexpr RecordField kBirthDay{83, 2};
inline constexpr RecordField kCoatColour{85, 2};
inline constexpr RecordField kBreedingArea{89, 3}; // a code, shown as stored
inline constexpr RecordField kSymbol{92, 2};
inline constexpr RecordField kSex{94, 1};
inline constexpr RecordField kAge{95, 2};
// Pedigree entries 1 to 4: an ID and a name; entries 1 to 3 are shown.
inline constexpr RecordEntries kPedigree{97, 41, 4, 1};
inline constexpr RecordField kPedigreeName{7, 34};
inline constexpr RecordField kOwner{383, 20};
inline constexpr RecordField kBreeder{463, 20};
inline constexpr RecordField kTrainer{525, 8};     // short form
inline constexpr RecordField kAffiliation{533, 2}; // East or West, shown as stored
// Prize money, entries 1 to 5 of 10 digits.
inline constexpr RecordEntries kPrizes{569, 10, 5, 1};
inline constexpr RecordField kPrize{0, 10};
// One-byte codes returned as stored.
inline constexpr RecordField kDistanceAptitude{619, 1}; // Sirkyori
inline constexpr RecordField kHeavyFlat{620, 1};        // OmoHeichi
inline constexpr RecordField kHeavyJump{621, 1};        // OmoJump
inline constexpr RecordField kDirtFlat{622, 1};         // DirtHeichi, DirtTekisei(1)
inline constexpr RecordField kDirtJump{623, 1};         // DirtJump, DirtTekisei(2)

// A count group: first, second, third and unplaced, counts 1 to 4 of `digits` digits.
constexpr RecordEntries countGroup(qsizetype offset, qsizetype digits) {
    return {offset, digits, 4, 1};
}
inline constexpr RecordField kCount3{0, 3};
inline constexpr RecordField kCount2{0, 2};
inline constexpr RecordEntries kAllRaceCounts = countGroup(632, 3);
inline constexpr RecordEntries kLocalCounts = countGroup(644, 3);
inline constexpr RecordEntries kRunningStyleCounts = countGroup(664, 2);
inline constexpr RecordEntries kTurfRightCounts = countGroup(672, 2);
inline constexpr RecordEntries kTurfLeftCounts = countGroup(680, 2);
inline constexpr RecordEntries kDirtRightCounts = countGroup(688, 2);
inline constexpr RecordEntries kDirtLeftCounts = countGroup(696, 2);
inline constexpr RecordEntries kStraightCounts = countGroup(704, 2);
inline constexpr RecordEntries kJumpCounts = countGroup(712, 2);

// Runs of count groups of 2 digits (countGroup at the group's offset): by going, groups 1 to 4
// are 良, 稍重, 重 and 不良; by distance, classes 1 to 8.
inline constexpr RecordField kCountGroup{0, 8};
inline constexpr RecordEntries kTurfGoingCounts{720, 8, 4, 1};
inline constexpr RecordEntries kDirtGoingCounts{752, 8, 4, 1};
inline constexpr RecordEntries kJumpGoingCounts{784, 8, 4, 1};
inline constexpr RecordEntries kTurfDistanceCounts{816, 8, 8, 1};
inline constexpr RecordEntries kDirtDistanceCounts{880, 8, 8, 1};

// Past races 1 to 5, 1 being the last race run.
inline constexpr RecordEntries kPastRaces{1064, 590, 5, 1};

} // namespace morv::kol_horse

// Fields of a past-race entry, offsets within the entry.
namespace morv::kol_past {

// The race key takes bytes 0 to 19; a blank month marks an empty entry.
inline constexpr RecordField kWeekday{20, 2};
inline constexpr RecordField kShortName{59, 14}; // its first 3 characters are shown
inline constexpr RecordField kGrade{73, 1};
inline constexpr RecordField kClass{100, 5}; // short class table
inline constexpr RecordField kSurface{115, 1};
inline constexpr RecordField kDistance{119, 4};
inline constexpr RecordField kRunners{123, 2};
inline constexpr RecordField kWeather{128, 1};
inline constexpr RecordField kGoing{129, 1};
inline constexpr RecordField kCarried{242, 3};      // 0.1 kg
inline constexpr RecordField kBodyWeight{245, 3};   // kg
inline constexpr RecordField kWeightChange{248, 3}; // sign and two digits
inline constexpr RecordField kSpeedFigure{251, 3};
inline constexpr RecordField kJockey{291, 8}; // short form
inline constexpr RecordField kPopularity{359, 2};
inline constexpr RecordField kPosition{366, 2};          // or an abnormality code
inline constexpr RecordField kTime{374, 4};              // shown as stored
inline constexpr RecordField kTimeDifference{381, 3};    // 0.1 s, to the other horse
inline constexpr RecordField kLastThreeFurlongs{387, 3}; // 0.1 s
// Corners 1 to 4 (corner table); 2, 3 and 4 are shown.
inline constexpr RecordEntries kCorners{390, 2, 4, 1};
inline constexpr RecordField kCorner{0, 2};
inline constexpr RecordField kTrainingEvaluation{475, 1};
inline constexpr RecordField kOtherHorse{516, 30}; // the winner, or the runner-up when it won

} // namespace morv::kol_past
