#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The bets one sending takes from the checked bet list: the first 50 rows marked "○".
namespace morv {

class BetList;
struct MeetingTable;

// The most bets the voting window takes in one submission.
inline constexpr int kMaxBetsPerSending = 50;

struct SendingBet {
    qsizetype row = 0;       // its row in the bet list
    int meetingPosition = 1; // 1-based entry of the meeting table
    int venue = 0;           // the meeting's venue code 1..10
    int closedRaces = 0;     // of that meeting: the voting window lists the races after them
    int race = 0;
    int type = 0; // BetType
    int first = 0;
    int second = 0;
    qint64 amountYen = 0;
    int units = 0; // the amount without its last two digits: 1200 yen is 12
    int runners = 0;
    QString sameFrameNotices; // one mark per frame, "×" where the terminal asks to confirm it

    int meetingRow() const { return meetingPosition - 1; }
    int raceRow() const { return race - closedRaces - 1; }
};

struct SendingBets {
    std::vector<SendingBet> bets;
    std::vector<qsizetype> restRows; // the sendable rows past the 50th, left for a later sending
    qint64 totalYen = 0;             // the sum of the bets' amounts
};

// Collects from a list that Bet_Check has just marked against `meetings`.
SendingBets CollectSendingBets(const BetList& list, const MeetingTable& meetings);

} // namespace morv
