#pragma once

#include "SendingResult.h"

#include <QString>
#include <vector>

// The check of the bet list as "確認" and every sending run it: each row is checked against the
// meeting table; bets an earlier sending left unconfirmed are settled from the terminal's vote
// logs when one now tells (bought ones leave the list, the others are marked "×"); those still
// unconfirmed are marked "？", a mark the check does not clear.
namespace morv {

class BetList;
class UnconfirmedBets;
struct MeetingTable;
struct UnconfirmedBet;

struct ListCheckResult {
    std::vector<BetReport> settled; // rows a vote log settled: Bought (removed) or Refused
    QString problem;                // the unconfirmed bets' file could not be written
};

ListCheckResult CheckBetList(BetList& list, const MeetingTable& meetings,
                             UnconfirmedBets& unconfirmed, const QString& voteLogFolder);

// The bets the rows marked "？" name.
std::vector<UnconfirmedBet> UnconfirmedRowBets(const BetList& list);

} // namespace morv
