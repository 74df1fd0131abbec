#pragma once

#include "app/FixedRecord.h"

#include <QString>

namespace morv {

// The four-line text of past race k (1..5) of a KOL horse record, lines joined by CR LF:
//
//     venue, date, short name, grade or class, runners and finishing position
//     distance, surface, time, jockey, weight carried and popularity
//     the other horse and the time difference, body weight and its change, speed figure
//     weather, going, last 3 furlongs, positions at corners 2 to 4, training evaluation
//
// "" for an entry whose month is blank, and for k outside 1..5.
QString KolPastRaceText(const FixedRecord& horse, int k);

// The finishing field of past race k: a position unchanged, an abnormality code as its text.
QString KolPastFinish(const FixedRecord& horse, int k);

} // namespace morv
