#pragma once

#include <QString>
#include <vector>

// トリガミ: a chosen bet that, if it wins, pays back less than its race's chosen bets cost.
namespace morv {

class BetList;

// Marks the rows of `chosen` (indices into the list) whose payout stays below the sum of the
// chosen amounts of their race, and unmarks every other row. Rows without usable odds are not
// marked: what they pay is unknown.
void MarkShortPayouts(BetList& list, const std::vector<qsizetype>& chosen);

// The status bar's note on the marked rows, "トリガミ 2点"; empty when none is.
QString ShortPayoutNote(const BetList& list);

} // namespace morv
