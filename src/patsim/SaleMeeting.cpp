#include "SaleMeeting.h"

#include "app/Vocabulary.h"
#include "app/Width.h"
#include "PlausibleRace.h"

namespace morv::patsim {
namespace {

QChar statusAt(const QString& statuses, int number) {
    return number >= 1 && number <= statuses.size() ? statuses[number - 1] : QChar(u'0');
}

test::PatRaceSale raceSale(const ScenarioRace& race) {
    test::PatRaceSale sale;
    sale.status = race.closed ? 2 : 1;
    const int runners = race.card.runnerCount();
    for (int h = 1; h <= runners; ++h) {
        const auto state = race.horseState.find(h);
        sale.horseStatus += state != race.horseState.end() ? state->second : kStatusOnSale;
    }
    for (int f = 1; f <= 8; ++f) {
        int horses = 0;
        int buyable = 0;
        for (int h = 1; h <= runners; ++h)
            if (FrameOfHorse(h, runners) == f) {
                ++horses;
                buyable += canBuy(sale.horseStatus[h - 1]) ? 1 : 0;
            }
        QChar status = horses == 0         ? QChar(u'0')
                       : buyable == horses ? kStatusOnSale
                       : buyable > 0       ? kStatusWithNotice
                                           : kStatusNotSold;
        QChar pair = horses < 2 ? QChar(u'0') : buyable >= 2 ? kStatusOnSale : kStatusNotSold;
        if (const auto state = race.frameState.find(f); state != race.frameState.end()) {
            status = state->second.status;
            pair = state->second.pair.value_or(pair);
        }
        sale.frameStatus += status;
        sale.framePairStatus += pair;
    }
    return sale;
}

} // namespace

std::vector<SaleMeeting> saleMeetings(const Scenario& scenario, QDate saleDate) {
    std::vector<SaleMeeting> meetings;
    for (const ScenarioMeeting& m : scenario.meetings) {
        SaleMeeting sale;
        sale.name = VenueName(m.venue) + width::widen(QString::number(m.dayNumber % 10)) +
                    QStringLiteral("日");
        sale.venue = m.venue;
        sale.saleKind = m.date == saleDate ? 1 : 2;
        sale.day.date = m.date;
        sale.day.venue = m.venue;
        sale.day.meetingNumber = m.meetingNumber;
        sale.day.dayNumber = m.dayNumber;
        sale.day.saleWeekday = saleDate.dayOfWeek() % 7 + 1;
        for (const auto& [number, race] : m.races)
            sale.day.race(number) = raceSale(race);
        meetings.push_back(sale);
    }
    return meetings;
}

int runnerCount(const test::PatRaceSale& race) {
    for (int h = int(race.horseStatus.size()); h >= 1; --h)
        if (race.horseStatus[h - 1] != u'0')
            return h;
    return 0;
}

QChar horseStatus(const test::PatRaceSale& race, int horse) {
    return statusAt(race.horseStatus, horse);
}

QChar frameStatus(const test::PatRaceSale& race, int frame) {
    return statusAt(race.frameStatus, frame);
}

QChar framePairStatus(const test::PatRaceSale& race, int frame) {
    return statusAt(race.framePairStatus, frame);
}

bool canBuy(QChar status) {
    return status == u'5' || status == u'7';
}

test::PatRace raceData(const ScenarioRace& race) {
    test::PatRace data = race.card;
    if (!race.finishingOrder.empty())
        data.result = test::resultFor(data, race.finishingOrder);
    return data;
}

} // namespace morv::patsim
