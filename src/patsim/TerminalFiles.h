#pragma once

#include "Bet.h"
#include "PaddockScreen.h"
#include "SaleMeeting.h"
#include "Scenario.h"

#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// The files the terminal keeps in its folder, written with the fixture writers of the tests so
// that they follow the same layouts. Every write names the file it wrote; one that fails throws
// std::runtime_error.
namespace morv::patsim {

// What the vote logs of one day add up to.
struct DaySpending {
    qint64 units = 0; // in units of 100 yen
    int bets = 0;
};

inline constexpr int kBetsPerDay = 999;

class TerminalFiles {
  public:
    explicit TerminalFiles(QString folder);

    bool exists(const QString& name) const;

    // "Uy-a.jra" and on, one per meeting day, with the account figures; removes the meeting files
    // of letters past the last meeting day, which belong to another day.
    QStringList writeMeetingInfo(const std::vector<SaleMeeting>& meetings, qint64 purchasable,
                                 qint64 bankBalance);
    // The subscriber-number file.
    QString writeNumberFile(const QString& subscriber);
    // "Ka-annai.jra": the venue guide's meeting days.
    QString writeVenueGuide(const std::vector<SaleMeeting>& meetings);
    // "Ot-title.jra" and "Oj-6.jra", which the data-save window creates on first use.
    QString writeTitleFile(const std::vector<SaleMeeting>& meetings);
    QString writeOj6File();

    // The data file of one kind of one race; none when the race has no such data (a result
    // before the race is run).
    std::optional<QString> writeRaceData(const ScenarioRace& race, DataKind kind);

    // The vote logs of `day` in the folder.
    DaySpending spending(QDate day) const;
    // Writes the next vote log, "Lg-" + two digits (the one after the highest number there, 00
    // after 99), and the vote index anew; gives the log's name. `accepted` tells for each bet
    // whether the centre took it.
    QString writeVoteLog(const std::vector<SaleMeeting>& meetings, const std::vector<Bet>& bets,
                         const std::vector<bool>& accepted, const QDateTime& time,
                         int remainingBets, qint64 remainingUnits);

  private:
    QString pathOf(const QString& name) const;
    QString writeText(const QString& name, const QStringList& lines);
    QStringList voteLogs() const;

    QString folder_;
};

} // namespace morv::patsim
