#pragma once

#include "Colour.h"

#include <QString>
#include <QStringView>

// The racing vocabulary every part of the program shares: the ten JRA venues, the five bet
// types, the frame (枠) of a horse, frame colours and the indexes of pairs in the odds tables.
namespace morv {

// The two-character name of venue code 1..10 (1 札幌 … 10 小倉); empty for any other code.
QString VenueName(int code);
// The code of a venue name as one hexadecimal digit, '1'..'9', 'A'; '0' for an unknown name.
QChar VenueCode(QStringView name);

// Bet types, numbered as the editor's type list orders them.
enum BetType { Tansho = 1, Fukusho = 2, Wakuren = 3, Umaren = 4, Wide = 5 };
inline constexpr int kBetTypeCount = 5;
// "単勝", "複勝", "枠連", "馬連", "ﾜｲﾄﾞ" (half-width katakana); empty outside 1..5.
QString BetTypeName(int type);
// The number of a bet type name; 0 for a text that is none of the five.
int BetTypeNumber(QStringView name);

// The frame (1..8) of horse h among n runners, by JRA's rule.
int FrameOfHorse(int horse, int runners);

// Colours of frame headings (frame-number table); frame 0 and unknown frames are light pink.
Rgb FrameBackColour(int frame);
Rgb FrameTextColour(int frame);
// Colours of a horse's frame cell (horse table): differs from the frame table only for frame 8.
Rgb HorseBackColour(int horse, int runners);
Rgb HorseTextColour(int horse, int runners);

// Index 1..36 of a frame pair in the order (1,1), (1,2) .. (1,8), (2,2) .. (8,8).
int BracketPairIndex(int frame1, int frame2);
// Index of a horse pair among n horses in the order (1,2) .. (1,n), (2,3) ..; 0 when h1 = h2.
int HorsePairIndex(int horse1, int horse2, int n);

} // namespace morv
