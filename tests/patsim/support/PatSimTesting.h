#pragma once

#include "Key.h"
#include "pat/WindowServices.h"
#include "Scenario.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// Helpers of the simulator's tests: keys written in the usual key notation, a clock that stands
// still, scenarios from a few lines, and the key strings the bet sender types for a list of bets.
namespace morv::patsim::testing {

// The keys of `notation` ("{TAB 2}", "+{TAB}", "%FX", "12") as the terminal receives them.
std::vector<Key> keysOf(const QString& notation);

class FixedClock final : public Clock {
  public:
    explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime now() const override { return now_; }

  private:
    QDateTime now_;
};

// A Sunday in June, during the day's sales.
inline const QDateTime kRaceDay{QDate(2024, 6, 2), QTime(10, 0)};

// The scenario of `lines` read on `today`; a test fails when it does not read.
Scenario scenarioOf(const QStringList& lines, QDate today = kRaceDay.date());

// One bet as the sender has it after its check: the meeting's position and closed-race count,
// the race, the type name, the numbers, the amount in units of 100 yen, the race's runner count
// and the scratched-frame marks of a bracket bet.
struct SentBet {
    int position = 1;
    int closedRaces = 0;
    int race = 1;
    QString type;
    int first = 0;
    int second = 0;
    int units = 1;
    int runners = 16;
    QString marks = QStringLiteral("○○");
};

enum class SendEnding {
    LeaveOpen, // "投票": the last screen is left to the user
    Submit,    // "強制投票": the total is typed and confirmed
    TestMode,  // the same confirmation, answered without sending
};

// The key strings the sender types into "投票" for `bets`, in order, one string per call.
QStringList senderScripts(const std::vector<SentBet>& bets, SendEnding ending);

// One entry of the data fetch's list: the meeting's position - 1, the race - 1, the data kind's
// code (0 単複枠 .. 4 成績) and the meeting's file flag.
struct FetchEntry {
    int meeting = 0;
    int race = 0;
    int kind = 0;
    int fileFlag = 1;
};

// The key strings the data fetch types into "パドック" once it is open: the list, then "{TAB}",
// and with `receive` the keys that start the communication.
QStringList paddockScripts(const std::vector<FetchEntry>& entries, bool receive);

} // namespace morv::patsim::testing
