#pragma once

#include "app/FixedRecord.h"

#include <QString>

namespace morv {

// The four-line text of past race k (0..4) of a JRA-VAN horse record, lines joined by CR LF:
//
//     venue, date, label, grade or class, runners and finishing position
//     distance, surface, time, jockey, weight carried and popularity
//     the other horse and the time difference to it, body weight and its change
//     weather, going, last 3 furlongs and the positions at corners 2 to 4
//
// "" for an entry whose month is blank, and for k outside 0..4.
QString JvanPastRaceText(const FixedRecord& horse, int k);

} // namespace morv
