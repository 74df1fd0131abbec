#pragma once

#include "PatRaceFileWriter.h"

#include <map>
#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// What the simulated terminal serves: the account, the meeting days with their races, runners,
// odds and results, and the pacing of its windows. Read from a plain text file whose format
// README.md describes.
namespace morv::patsim {

inline constexpr int kScenarioMaxMeetings = 8;
inline constexpr int kScenarioRaces = 12;

struct ScenarioRace {
    bool closed = false;
    test::PatRace card;              // header, runners and odds
    std::map<int, QChar> horseState; // horse → status digit, over the default "7"
    struct FrameState {
        QChar status;
        std::optional<QChar> pair;
    };
    std::map<int, FrameState> frameState; // frame → status digits, over the derived ones
    std::vector<int> finishingOrder;      // empty while the race has no result
    bool refusesBets = false; // its bets are listed but the vote log marks them not accepted
};

struct ScenarioMeeting {
    int venue = 0; // venue code 1..10
    int meetingNumber = 1;
    int dayNumber = 1;
    QDate date;
    std::map<int, ScenarioRace> races; // by race number 1..12; missing races are not run
};

// A failure of the terminal at a moment of the first submission it is given.
struct ScenarioFault {
    enum class When {
        Communicating, // "通信" has just opened: nothing is accepted yet
        Accepted,      // the vote log has just been written, before any box shows
    };
    enum class What { Crash, Freeze };
    When when = When::Accepted;
    What what = What::Crash;
    int freezeMs = 0; // how long a freeze lasts; then the terminal goes on
};

struct Scenario {
    QString subscriber;         // the subscriber number the log-in expects, 8 digits
    QString pin;                // the PIN the log-in expects, 4 digits
    qint64 purchasable = 10000; // in units of 100 yen
    qint64 bankBalance = 1000000;
    int communicationMs = 1500;    // how long "通信" stays up
    int questionTimeoutMs = 10000; // the voting-data question answers "いいえ" by itself after it
    std::optional<int> voteCommunicationMs; // "通信" after a submission; communicationMs if none
    std::optional<ScenarioFault> fault;
    std::vector<ScenarioMeeting> meetings; // at most 8, in the order of the meeting files
};

struct ScenarioReading {
    std::optional<Scenario> scenario;
    QString error; // "line N: ..." when the text is not a scenario
};

// Reads a scenario from its lines; "today" in a meeting line stands for `today`.
ScenarioReading parseScenario(const QStringList& lines, QDate today);

// Reads the scenario file at `path` (UTF-8).
ScenarioReading readScenario(const QString& path, QDate today);

} // namespace morv::patsim
