#pragma once

#include "PatFileWriter.h"
#include "PatRaceFileWriter.h"
#include "Scenario.h"

#include <QDate>
#include <QString>
#include <vector>

// The meeting days as the terminal sells them on one day: what its meeting-information files
// hold, and what its voting window offers and refuses.
namespace morv::patsim {

// Status digits the terminal writes: a race on sale, a horse or frame that can be bought, and
// one that cannot (a scratched horse, a frame without a runner left).
inline const QChar kStatusOnSale = u'7';
inline const QChar kStatusWithNotice = u'5'; // a frame that still has a scratched horse
inline const QChar kStatusNotSold = u'3';

struct SaleMeeting {
    QString name; // venue name, day number's last digit in full width, "日": 中山８日
    int venue = 0;
    int saleKind = 1;        // 1 sold on the meeting day itself, 2 advance sale
    test::PatMeetingDay day; // the content of its meeting-information file

    const test::PatRaceSale& race(int number) const { return day.races.at(number - 1); }
};

// The scenario's meeting days as sold on `saleDate`, in their order.
std::vector<SaleMeeting> saleMeetings(const Scenario& scenario, QDate saleDate);

// The runners of a race: the highest horse number whose status is not "0".
int runnerCount(const test::PatRaceSale& race);
// The status digit of horse 1..18 or frame 1..8; "0" past the text.
QChar horseStatus(const test::PatRaceSale& race, int horse);
QChar frameStatus(const test::PatRaceSale& race, int frame);
QChar framePairStatus(const test::PatRaceSale& race, int frame);
// "5" or "7".
bool canBuy(QChar status);

// The content of a race's data files: its card, with the result of its finishing order.
test::PatRace raceData(const ScenarioRace& race);

} // namespace morv::patsim
