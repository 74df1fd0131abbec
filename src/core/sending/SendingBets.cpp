#include "SendingBets.h"

#include "app/AmountText.h"
#include "app/Vocabulary.h"
#include "BetCheck.h"
#include "bets/BetList.h"
#include "pat/MeetingInfo.h"

namespace morv {
SendingBets CollectSendingBets(const BetList& list, const MeetingTable& meetings) {
    SendingBets sending;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const BetRow& row = list.row(i);
        if (row[ColCheck] != kSendableMark)
            continue;
        if (sending.bets.size() == kMaxBetsPerSending) {
            sending.restRows.push_back(i);
            continue;
        }
        // A row marked "○" names a meeting of the table it was checked against.
        const int meeting = BetMeetingIndex(meetings, row[ColMeeting]);
        SendingBet bet;
        bet.row = i;
        bet.meetingPosition = meeting + 1;
        const MeetingInfo& info = meetings.meetings.at(std::size_t(meeting));
        bet.closedRaces = info.closedRaces;
        bet.venue = info.venueHex.toInt(nullptr, 16);
        bet.race = BetCellNumber(row[ColRace]);
        bet.type = BetTypeNumber(row[ColType]);
        bet.first = BetCellNumber(row[ColFirst]);
        bet.second = BetCellNumber(row[ColSecond]);
        bet.amountYen = amountYen(row[ColAmount]);
        bet.units = int(bet.amountYen / 100);
        bet.runners = BetCellNumber(row[ColRunners]);
        bet.sameFrameNotices = row[ColSameFrame].isEmpty() ? kNoSameFrameNotice : row[ColSameFrame];
        sending.totalYen += bet.amountYen;
        sending.bets.push_back(bet);
    }
    return sending;
}

} // namespace morv
