#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The key scripts that enter bets into the terminal's voting window "投票", as lists of steps:
// key strings to type and waits in between. The voting window lists the meeting days, then the
// races of the chosen day from the first one not closed, then the bet types, the number pad and
// the amount; the scripts move through them by counting rows from the previous bet's.
namespace morv {

struct SendingBet;

struct KeyStep {
    enum class Kind { Send, Wait };

    Kind kind = Kind::Send;
    QString keys; // Send: the key string in the usual notation
    int ms = 0;   // Wait: milliseconds
    // Send: once these keys are in, the voting window has taken the bet into its list.
    bool registersBet = false;

    static KeyStep send(const QString& keys, bool registersBet = false) {
        return {Kind::Send, keys, 0, registersBet};
    }
    static KeyStep wait(int ms) { return {Kind::Wait, {}, ms, false}; }
};

// The pacing settings: WaitC (0 counting as 1) and WaitF as they are.
struct KeyPacing {
    int c = 1;
    int f = 0;
};

// Where the previous bet left the voting window; all 0 before the first bet.
struct TypingPosition {
    int meetingRow = 0;
    int raceRow = 0;
    int units = 0; // the previous bet's amount units
};

// The bet type's move in the type row from where the row stands after a race is chosen, and the
// move back; by the race's runners (9 or more, or 8 or fewer).
struct TypeMove {
    QString move;
    QString back;
};
TypeMove TypeMoveOf(int type, int runners);

// The numbers of the bet chosen on the number pad, with the confirmation of a frame that still
// holds a scratched horse.
std::vector<KeyStep> NumberSteps(const SendingBet& bet, const KeyPacing& pacing);

// One bet, from the meeting list back to the meeting list.
std::vector<KeyStep> BetSteps(const SendingBet& bet, const TypingPosition& previous,
                              const KeyPacing& pacing);
TypingPosition PositionAfter(const SendingBet& bet);

// After the last bet: to the voting button, and the total in yen typed into its question.
std::vector<KeyStep> TotalSteps(int lastRaceRow, qint64 totalYen, const KeyPacing& pacing);
// The two confirmations answered so that the bets are sent; the last key submits them.
std::vector<KeyStep> SubmitSteps(const KeyPacing& pacing);
// Test mode: the confirmation answered "no", so nothing is sent.
std::vector<KeyStep> TestConfirmSteps(const KeyPacing& pacing);

} // namespace morv
