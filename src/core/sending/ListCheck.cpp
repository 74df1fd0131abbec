#include "ListCheck.h"

#include "app/Vocabulary.h"
#include "BetCheck.h"
#include "bets/BetList.h"
#include "pat/MeetingInfo.h"
#include "SendingMessages.h"
#include "UnconfirmedBets.h"

#include <algorithm>

namespace morv {
namespace {

// The bet a checked row names (its meeting is the display name the check wrote).
UnconfirmedBet betOfRow(const BetRow& row) {
    UnconfirmedBet bet;
    bet.meeting = row[ColMeeting];
    bet.race = BetCellNumber(row[ColRace]);
    bet.type = BetTypeNumber(row[ColType]);
    bet.first = BetCellNumber(row[ColFirst]);
    bet.second = BetCellNumber(row[ColSecond]);
    return bet;
}

// The row that a settled bet names: one marked "？" before the check if there is one.
std::optional<qsizetype> rowOf(const BetList& list, const UnconfirmedBet& bet,
                               const std::vector<bool>& wasUnconfirmed,
                               const std::vector<bool>& taken) {
    std::optional<qsizetype> found;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (taken[std::size_t(i)] || !bet.isSameBetAs(betOfRow(list.row(i))))
            continue;
        if (wasUnconfirmed[std::size_t(i)])
            return i;
        if (!found)
            found = i;
    }
    return found;
}

} // namespace

std::vector<UnconfirmedBet> UnconfirmedRowBets(const BetList& list) {
    std::vector<UnconfirmedBet> bets;
    for (const BetRow& row : list.rows())
        if (row[ColCheck] == kUnconfirmedMark)
            bets.push_back(betOfRow(row));
    return bets;
}

ListCheckResult CheckBetList(BetList& list, const MeetingTable& meetings,
                             UnconfirmedBets& unconfirmed, const QString& voteLogFolder) {
    ListCheckResult result;
    // The mark is the store's to give: the check looks at such rows afresh.
    std::vector<bool> wasUnconfirmed(std::size_t(list.size()), false);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.row(i)[ColCheck] == kUnconfirmedMark) {
            wasUnconfirmed[std::size_t(i)] = true;
            list.setCell(i, ColCheck, QString());
        }
    }
    Bet_Check(list, meetings);

    if (!unconfirmed.isEmpty()) {
        QString problem;
        const SettledBets settled = unconfirmed.settle(voteLogFolder, &problem);
        if (!problem.isEmpty())
            result.problem = unconfirmedStoreProblemMessage(problem);
        std::vector<bool> taken(std::size_t(list.size()), false);
        std::vector<qsizetype> bought;
        for (const UnconfirmedBet& bet : settled.bought) {
            if (const auto row = rowOf(list, bet, wasUnconfirmed, taken)) {
                taken[std::size_t(*row)] = true;
                bought.push_back(*row);
                result.settled.push_back({list.row(*row), BetOutcome::Bought});
            }
        }
        for (const UnconfirmedBet& bet : settled.notBought) {
            if (const auto row = rowOf(list, bet, wasUnconfirmed, taken)) {
                taken[std::size_t(*row)] = true;
                list.setCell(*row, ColCheck, QString::fromUtf16(kRefusedMark));
                result.settled.push_back({list.row(*row), BetOutcome::Refused});
            }
        }
        if (!bought.empty()) {
            std::vector<BetRow> rows;
            for (qsizetype i = 0; i < list.size(); ++i)
                if (std::find(bought.begin(), bought.end(), i) == bought.end())
                    rows.push_back(list.row(i));
            list.ReplaceBetList(std::move(rows));
        }
    }

    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.row(i)[ColCheck] == kSendableMark && unconfirmed.holds(betOfRow(list.row(i))))
            list.setCell(i, ColCheck, kUnconfirmedMark);
    }
    return result;
}

} // namespace morv
