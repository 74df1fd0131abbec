#pragma once

#include <QString>
#include <QtGlobal>

// The check of the bet list against the meeting table: every row is marked "○" (it can be sent)
// or "×" (it cannot), and a passed row gets the meeting's display name, the race's runner count
// and, for a bracket bet, its scratched-frame marks.
namespace morv {

class BetList;
struct MeetingTable;

inline const QString kSendableMark = QStringLiteral("○");
// Both frames of a bracket bet without a scratched horse: what an empty same-frame cell means.
inline const QString kNoSameFrameNotice = QStringLiteral("○○");

// A number cell (race, horse, frame, runners) as the check and the sending read it.
int BetCellNumber(const QString& cell);

// The index of the meeting a row's meeting text names: the last entry whose display name equals
// it or, for a text of two characters (a venue alone), the last same-day entry whose name begins
// with it. -1 when none does.
int BetMeetingIndex(const MeetingTable& meetings, const QString& meetingText);

// The largest amount of one bet: six digits of whole hundreds.
inline constexpr qint64 kMostBetYen = 999900;

// Checks every row in list order. A row already marked "×" keeps its mark and its cells. An
// amount that is not a whole number of hundreds (100 .. 999,900 yen) is refused.
void Bet_Check(BetList& list, const MeetingTable& meetings);

// Why rows were refused for their amounts ("金額が100円単位でない…（3, 7行目）"); empty when none
// were.
QString AmountRefusalNote(const BetList& list);

} // namespace morv
