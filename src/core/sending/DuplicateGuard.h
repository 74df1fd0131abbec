#pragma once

#include "accounts/LedgerPurchases.h"

#include <optional>
#include <QString>
#include <QtGlobal>
#include <vector>

// The duplicate guard: a bet of the checked list that the ledger holds as bought today (same
// venue, race, bet type and combination; the amount does not matter) is marked "済" and is not
// sent unless the user chooses to buy it again.
namespace morv {

class BetList;
struct BetRow;
struct MeetingTable;

inline const QString kAlreadyBoughtMark = QStringLiteral("済");

// Whether bets already bought today are bought again, for the rest of one command.
enum class BuyAgain {
    Ask, // the first sending that meets them asks (No by default) and keeps the answer
    No,
    Yes,
};

// What the user chose about the guard, for the rest of one command.
struct GuardChoices {
    BuyAgain buyAgain = BuyAgain::Ask; // bets the ledger holds as bought today
    // Sending while the ledger cannot tell what was bought today: no bet is guarded then, and
    // the day's cap counts the sending alone.
    BuyAgain sendUnguarded = BuyAgain::Ask;
};

// Whether both name the same bet; a pair's numbers may come in either order.
bool IsSameBet(const BoughtBet& a, const BoughtBet& b);

// The bet a checked row names, its venue taken from the meeting table; none for a row whose
// meeting the table lacks.
std::optional<BoughtBet> BetOfRow(const BetRow& row, const MeetingTable& meetings);

// Every row marked "○" or "済" gets "済" when `boughtToday` holds its bet, "○" otherwise. Gives
// the rows marked "済".
std::vector<qsizetype> MarkAlreadyBought(BetList& list, const MeetingTable& meetings,
                                         const std::vector<BoughtBet>& boughtToday);

// Turns the rows marked "済" back to "○": the user chose to buy them again.
void ReleaseAlreadyBought(BetList& list);

// A bet of the list in one line, as the questions name it: "中山８日 11R 馬連 5-12 300円".
QString BetRowText(const BetRow& row);

// "次の買目は本日すでに購入済みです。もう一度購入しますか？" and one line per row.
QString buyAgainQuestion(const BetList& list, const std::vector<qsizetype>& rows);

// The status bar's note on the rows marked "済" ("…（2, 5行目）"); empty when none is.
QString AlreadyBoughtNote(const BetList& list);

} // namespace morv
