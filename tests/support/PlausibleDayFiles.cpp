#include "PlausibleDayFiles.h"

#include "PlausibleRace.h"

namespace morv::test {

std::vector<PatRace> writePlausibleMeetingDay(const QString& patDir, QChar letter,
                                              const QString& oddsDir, PatMeetingDay day,
                                              int raceCount, int closedRaces) {
    std::vector<PatRace> races =
        plausibleMeetingRaces(day.date, day.venue, day.meetingNumber, day.dayNumber, raceCount);
    day.races = {};
    for (PatRace& race : races) {
        PatRaceSale& sale = day.race(race.race);
        sale = raceOnSale(race.runnerCount());
        if (race.race <= closedRaces) {
            sale.status = 2;
            race.result = resultFor(race, plausibleOrder(race));
        }
        writePatRaceFiles(oddsDir, race);
    }
    writeMeetingInfo(patDir, letter, day);
    return races;
}

} // namespace morv::test
