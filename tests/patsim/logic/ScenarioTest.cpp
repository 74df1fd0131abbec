#include "Scenario.h"
#include "PatSimTesting.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::patsim;
using namespace morv::patsim::testing;

namespace {

TEST(ScenarioTest, ReadsMeetingsRacesRunnersOddsAndResults) {
    const Scenario s = scenarioOf({
        QStringLiteral("# a comment line"),
        QStringLiteral("subscriber 12345678   # the number"),
        QStringLiteral("pin 0042"),
        QStringLiteral("purchasable 250"),
        QStringLiteral("balance 56000"),
        QStringLiteral("communication 300"),
        QStringLiteral("question-timeout 900"),
        QStringLiteral("meeting 東京 3 2 today"),
        QStringLiteral("races 10"),
        QStringLiteral("closed 1 2"),
        QStringLiteral("race 11 12"),
        QStringLiteral("horse 3 scratched"),
        QStringLiteral("horse 4 status 5"),
        QStringLiteral("horse 5 name ミライ"),
        QStringLiteral("horse 6 odds 12.5 2.1 3.4"),
        QStringLiteral("frame 2 7 3"),
        QStringLiteral("result 6 1 2"),
        QStringLiteral("meeting 10 1 1 2024-06-08"),
    });
    EXPECT_EQ(s.subscriber, u"12345678");
    EXPECT_EQ(s.pin, u"0042");
    EXPECT_EQ(s.purchasable, 250);
    EXPECT_EQ(s.bankBalance, 56000);
    EXPECT_EQ(s.communicationMs, 300);
    EXPECT_EQ(s.questionTimeoutMs, 900);
    ASSERT_EQ(s.meetings.size(), 2u);

    const ScenarioMeeting& tokyo = s.meetings[0];
    EXPECT_EQ(tokyo.venue, 5);
    EXPECT_EQ(tokyo.meetingNumber, 3);
    EXPECT_EQ(tokyo.dayNumber, 2);
    EXPECT_EQ(tokyo.date, kRaceDay.date());
    EXPECT_EQ(tokyo.races.size(), 11u);
    EXPECT_TRUE(tokyo.races.at(2).closed);
    EXPECT_FALSE(tokyo.races.at(3).closed);

    const ScenarioRace& race = tokyo.races.at(11);
    EXPECT_EQ(race.card.runnerCount(), 12);
    EXPECT_EQ(race.card.race, 11);
    EXPECT_EQ(race.card.date, kRaceDay.date());
    EXPECT_EQ(race.horseState.at(3), u'3');
    EXPECT_EQ(race.card.runners.at(3 - 1).win, u"ﾄﾘｹｼ");
    EXPECT_EQ(race.horseState.at(4), u'5');
    EXPECT_EQ(race.card.runners.at(5 - 1).name, u"ミライ");
    EXPECT_EQ(race.card.runners.at(6 - 1).win, u"12.5");
    EXPECT_EQ(race.card.runners.at(6 - 1).placeHigh, u"3.4");
    EXPECT_EQ(race.frameState.at(2).status, u'7');
    EXPECT_EQ(race.frameState.at(2).pair, QChar(u'3'));
    EXPECT_EQ(race.finishingOrder, (std::vector{6, 1, 2}));

    EXPECT_EQ(s.meetings[1].venue, 10);
    EXPECT_EQ(s.meetings[1].date, QDate(2024, 6, 8));
    EXPECT_TRUE(s.meetings[1].races.empty());
}

TEST(ScenarioTest, NamesTheLineOfAMistake) {
    const QStringList head = {QStringLiteral("subscriber 12345678"), QStringLiteral("pin 1234")};
    const struct {
        QStringList lines;
        const char16_t* error;
    } cases[] = {
        {{QStringLiteral("subscriber 1234")}, u"line 1: the subscriber number must be 8 digits"},
        {head + QStringList{QStringLiteral("races 12")}, u"line 3: a meeting line must come first"},
        {head + QStringList{QStringLiteral("meeting 大井 1 1 today")}, u"line 3: unknown venue"},
        {head + QStringList{QStringLiteral("meeting 中山 1 1 tomorrow")}, u"line 3: a date is"},
        {head + QStringList{QStringLiteral("meeting 中山 1 1 today"), QStringLiteral("race 13 9")},
         u"line 4: the race number must be a number from 1 to 12"},
        {head + QStringList{QStringLiteral("meeting 中山 1 1 today"), QStringLiteral("race 3")},
         u"line 4: race 3 has no runners yet"},
        {head + QStringList{QStringLiteral("meeting 中山 1 1 today"), QStringLiteral("races 3 10"),
                            QStringLiteral("horse 1 scratched")},
         u"line 5: a race line must come first"},
        {head + QStringList{QStringLiteral("meeting 中山 1 1 today"), QStringLiteral("race 3 10"),
                            QStringLiteral("result 1 2 1")},
         u"line 5: horse 1 finishes twice"},
        {head + QStringList{QStringLiteral("meeting 中山 1 1 today"), QStringLiteral("race 3 10"),
                            QStringLiteral("horse 11 scratched")},
         u"line 5: the horse number must be a number from 1 to 10"},
        {head + QStringList{QStringLiteral("weather fine")}, u"line 3: unknown keyword"},
        {{QStringLiteral("subscriber 12345678")}, u"the scenario needs a subscriber and a pin"},
    };
    for (const auto& c : cases) {
        const ScenarioReading reading = parseScenario(c.lines, kRaceDay.date());
        EXPECT_FALSE(reading.scenario);
        EXPECT_TRUE(reading.error.startsWith(QString::fromUtf16(c.error)))
            << qPrintable(reading.error);
    }
}

} // namespace
