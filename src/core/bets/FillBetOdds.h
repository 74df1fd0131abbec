#pragma once

#include <QString>

// Filling the odds column of the bet list from the terminal's odds files.
namespace morv {

class BetList;
struct MeetingTable;

// Sets the odds column of every row whose meeting is not blank, from the "Zo-" and "Uo-" files
// of its race in `oddsDir`: 単勝 the win odds, 複勝 the low end of the place odds, 枠連 the
// bracket odds, 馬連 the quinella odds, ﾜｲﾄﾞ the low end of the wide odds, each text as the file
// stores it. A row whose odds are missing, or whose number lies outside the race's runners
// (frames 1..8 for 枠連), gets an empty column. A meeting given as a venue alone (中山) stands
// for the last meeting of the table at that venue that is sold on its own day. Each race's files
// are read once per call.
void FillBetOdds(BetList& list, const MeetingTable& meetings, const QString& oddsDir);

} // namespace morv
