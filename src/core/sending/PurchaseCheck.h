#pragma once

#include <initializer_list>
#include <QString>

// What the check of "確認" and of morv-cli check adds to the list check, as a sending would
// see it: bets bought today are marked "済", and a note tells them and a cap the next sending
// would pass.
namespace morv {

class BetList;
struct MeetingTable;
struct Settings;
struct TodaysPurchases;

// Marks the rows bought today and gives the note on them and on the caps; when the ledger cannot
// tell, the note says why nothing was compared.
QString CheckPurchases(BetList& list, const MeetingTable& meetings, const TodaysPurchases& today,
                       const Settings& settings);

// The notes that are not empty, one after the other.
QString JoinNotes(std::initializer_list<QString> notes);

} // namespace morv
