#pragma once

#include "PatRaceFileWriter.h"

#include <QDate>
#include <vector>

// Races that look like a real card, for tests that need a whole race and for the demo data:
// named runners with jockeys and weights, and win, place, bracket, quinella and wide odds that
// agree with one another. Everything is derived from the arguments, so the same call gives the
// same race.
namespace morv::test {

// A race of `runnerCount` runners (1..18) with the header of PatRace's defaults. `variant`
// changes the names and who is favourite, so that the races of a day differ.
PatRace plausibleRace(int runnerCount = 12, int variant = 0);

// Horse numbers from the favourite to the outsider by win odds; horses without odds last.
std::vector<int> favouriteOrder(const PatRace& race);

// A finishing order that is mostly the favourites', with an upset now and then.
std::vector<int> plausibleOrder(const PatRace& race);

// The result of the finishing order `order` (horse numbers, winner first): seven finishers with
// a time and margins, and payouts taken from the race's odds (win, place for the first three or
// two with 7 runners or fewer, bracket, quinella, wide for each pair of the first three).
PatResult resultFor(const PatRace& race, const std::vector<int>& order);

// Races 1..raceCount of a meeting day, with post times, names, distances and runner counts (10
// to 18) as a usual card has them; no results.
std::vector<PatRace> plausibleMeetingRaces(QDate date, int venue, int meetingNumber, int dayNumber,
                                           int raceCount = 12);

} // namespace morv::test
