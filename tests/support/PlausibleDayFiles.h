#pragma once

#include "PatFileWriter.h"
#include "PatRaceFileWriter.h"

#include <QChar>
#include <QString>
#include <vector>

// A whole meeting day as the terminal leaves it on disk: the meeting-information file and the
// race card, weight and odds files of every race, with results for the races already run.
namespace morv::test {

// Writes the meeting-information file `letter` into `patDir` and the files of races
// 1..raceCount into `oddsDir`, from plausibleMeetingRaces of the day's date, venue, meeting and
// day number. The meeting file's sale state follows the races' runner counts; races
// 1..closedRaces are closed and have a result. Gives the races as written.
std::vector<PatRace> writePlausibleMeetingDay(const QString& patDir, QChar letter,
                                              const QString& oddsDir, PatMeetingDay day,
                                              int raceCount = 12, int closedRaces = 0);

} // namespace morv::test
