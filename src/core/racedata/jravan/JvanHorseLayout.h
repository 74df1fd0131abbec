#pragma once

#include "JvanRaceKey.h"

// The horse record: one line of JracUmaj.dat and of a meeting day's ".uma" file, 2879 bytes of
// code-page-932 text and CR LF, one per runner in the order of the day's races and runners.
namespace morv::jvan_horse {

inline constexpr qsizetype kLength = 2881; // with CR LF

inline constexpr RecordField kHorseId{0, 10};
inline constexpr RecordField kName{28, 36};
inline constexpr RecordField kBirthYear{64, 4};
inline constexpr RecordField kBirthMonth{68, 2};
inline constexpr RecordField kBirthDay{70, 2};
inline constexpr RecordField kSex{73, 1};
inline constexpr RecordField kCoatColour{74, 2};
inline constexpr RecordField kSymbol{76, 2};
// Pedigree: six entries of a name and 21 bytes not read.
inline constexpr RecordEntries kPedigree{78, 57, 6};
inline constexpr RecordField kPedigreeName{0, 36};
inline constexpr RecordField kBreedingArea{420, 24};
inline constexpr RecordField kBreeder{444, 40};
inline constexpr RecordField kOwner{490, 40};
inline constexpr RecordField kTrainer{555, 8};
inline constexpr RecordField kPrizeFirst{588, 7};
inline constexpr RecordField kPrizeSecond{595, 7};
inline constexpr RecordEntries kPrizeTotals{602, 7, 2};
inline constexpr RecordField kPrizeTotal{0, 7};

// A count group: four 3-digit counts of first, second and third places and unplaced runs, 12
// bytes in all.
inline constexpr int kCountsPerGroup = 4;
inline constexpr qsizetype kCountWidth = 3;
inline constexpr qsizetype kGroupSize = 12;
inline constexpr qsizetype kAllRaces = 616;
inline constexpr qsizetype kTurfRight = 628;
inline constexpr qsizetype kTurfLeft = 640;
inline constexpr qsizetype kDirtRight = 652;
inline constexpr qsizetype kDirtLeft = 664;
// By going 良, 稍重, 重, 不良: four groups each.
inline constexpr qsizetype kTurfGoing = 688;
inline constexpr qsizetype kDirtGoing = 736;
inline constexpr qsizetype kJumpGoing = 784;
inline constexpr int kHeavy = 2;     // 重
inline constexpr int kVeryHeavy = 3; // 不良
// By distance: three groups, up to 1600 m, 1601 to 2200 m, 2201 m and longer.
inline constexpr qsizetype kTurfDistance = 832;
inline constexpr qsizetype kDirtDistance = 868;

// Past races: entry 0 is the last race run, entry 4 the fifth last.
inline constexpr RecordEntries kPastRaces{904, 215, 5};

} // namespace morv::jvan_horse

// Fields of a past race, offsets within the entry. The race key (jvan_key) takes bytes 0 to 15;
// a blank month marks an empty entry.
namespace morv::jvan_past {

inline constexpr RecordField kLabel{16, 6}; // short race label
inline constexpr RecordField kGrade{22, 1};
inline constexpr RecordField kWeightRule{28, 1};
inline constexpr RecordField kCondition{29, 3};
inline constexpr RecordField kDistance{56, 4};
inline constexpr RecordField kTrack{60, 2};
inline constexpr RecordField kRunners{72, 2};
inline constexpr RecordField kGoing{78, 1};
inline constexpr RecordField kWeather{79, 1};
inline constexpr RecordField kHorseNumber{80, 2};
inline constexpr RecordField kFrame{82, 1};
inline constexpr RecordField kCarried{84, 3}; // 0.1 kg
inline constexpr RecordField kJockey{93, 8};
inline constexpr RecordField kBodyWeight{116, 3};
inline constexpr RecordField kWeightChange{119, 3};
inline constexpr RecordEntries kCorners{122, 2, 4}; // positions at the four corners
inline constexpr RecordField kCorner{0, 2};
inline constexpr RecordField kLastThreeFurlongs{133, 3}; // 0.1 s
inline constexpr RecordField kTime{136, 4};
inline constexpr RecordField kMargin{140, 3};
inline constexpr RecordField kPosition{145, 2};
inline constexpr RecordField kPopularity{147, 2};
inline constexpr RecordField kOtherHorse{191, 18};    // the winner, or the runner-up for a winner
inline constexpr RecordField kTimeDifference{212, 3}; // 0.1 s

} // namespace morv::jvan_past
