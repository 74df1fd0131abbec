#include "sending/BetCheck.h"
#include "SendingFixture.h"

#include <functional>

using namespace morv;
using namespace morv::test;

namespace {

const QString kTansho = QStringLiteral("単勝");
const QString kFukusho = QStringLiteral("複勝");
const QString kWakuren = QStringLiteral("枠連");
const QString kUmaren = QStringLiteral("馬連");
const QString kWide = QStringLiteral("ﾜｲﾄﾞ");
const QString kPassed = QStringLiteral("○");
const QString kRefused = QStringLiteral("×");

class BetCheckTest : public SendingFixture {
  protected:
    // 東京 day 8 with race 1 closed, 16 runners each; an advance sale of 東京 day 1 after it.
    void writeTokyo(const std::function<void(PatMeetingDay&)>& change = {}) {
        PatMeetingDay tokyo = meetingDay(u"東京", 8);
        tokyo.race(1).status = 2;
        if (change)
            change(tokyo);
        writeMeetingInfo(settings.PatDir, u'a', tokyo);
        PatMeetingDay advance = meetingDay(u"東京", 1);
        advance.saleWeekday = advance.date.addDays(-1).dayOfWeek() % 7 + 1;
        writeMeeting(u'b', advance);
    }

    QString markOf(qsizetype row) const { return list.row(row)[ColCheck]; }
};

TEST_F(BetCheckTest, MarksEachRowByMeetingNumbersAndRace) {
    writeTokyo();
    struct Case {
        const char* name;
        QString meeting;
        int race;
        QString type;
        int first, second;
        QString mark;
    };
    const Case cases[] = {
        {"a venue alone finds its same-day meeting", u"東京"_qs, 11, kUmaren, 3, 12, kPassed},
        {"the full meeting name", u"東京８日"_qs, 2, kTansho, 16, 0, kPassed},
        {"the advance sale by its full name", u"東京１日"_qs, 1, kFukusho, 1, 0, kPassed},
        {"no such meeting", u"中山"_qs, 11, kTansho, 1, 0, kRefused},
        {"a closed race", u"東京"_qs, 1, kTansho, 1, 0, kRefused},
        {"race 0", u"東京"_qs, 0, kTansho, 1, 0, kRefused},
        {"race 13, beyond the table", u"東京"_qs, 13, kTansho, 1, 0, kRefused},
        {"horse 19", u"東京"_qs, 11, kTansho, 19, 0, kRefused},
        {"a horse that does not run", u"東京"_qs, 11, kTansho, 17, 0, kRefused},
        {"a quinella on one horse", u"東京"_qs, 11, kUmaren, 3, 3, kRefused},
        {"a wide bet", u"東京"_qs, 11, kWide, 1, 18, kRefused},
        {"frame 9", u"東京"_qs, 11, kWakuren, 1, 9, kRefused},
        {"a same-frame bracket bet", u"東京"_qs, 11, kWakuren, 8, 8, kPassed},
        {"an unknown bet type", u"東京"_qs, 11, u"三連単"_qs, 1, 2, kRefused},
    };
    for (const Case& c : cases)
        list.AddBetRow(c.meeting, QString::number(c.race), c.type, QString::number(c.first),
                       QString::number(c.second), u"100"_qs);

    Bet_Check(list, meetings);

    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i)
        EXPECT_EQ(markOf(i), cases[i].mark) << cases[i].name;
    // A passed row names its meeting in full and gets the race's runners.
    EXPECT_EQ(list.row(0)[ColMeeting], u"東京８日");
    EXPECT_EQ(list.row(0)[ColRunners], u"16");
    // A row naming no meeting keeps its text.
    EXPECT_EQ(list.row(3)[ColMeeting], u"中山");
}

TEST_F(BetCheckTest, ARefusedRowStaysRefusedAndUntouched) {
    writeTokyo();
    addBet(u"東京"_qs, 11, kTansho, 3, 0, 100);
    list.setCell(0, ColCheck, kRefused);

    Bet_Check(list, meetings);

    EXPECT_EQ(markOf(0), kRefused);
    EXPECT_EQ(list.row(0)[ColMeeting], u"東京");
    EXPECT_EQ(list.row(0)[ColRunners], u"");
}

TEST_F(BetCheckTest, ABracketFrameWithAScratchedHorseAsksForItsNoticeOrIsRefused) {
    writeTokyo([](PatMeetingDay& day) {
        // Frame 3 still holds a scratched horse (status 5) and is sold with a notice; frame 5
        // too, but its pair status 5 refuses it; frame 6 is not sold.
        PatRaceSale& race = day.race(11);
        race.frameStatus = u"77575377"_qs;
        race.framePairStatus = u"77775777"_qs;
    });
    addBet(u"東京"_qs, 11, kWakuren, 3, 7, 100);
    addBet(u"東京"_qs, 11, kWakuren, 1, 3, 100);
    addBet(u"東京"_qs, 11, kWakuren, 4, 5, 100);
    addBet(u"東京"_qs, 11, kWakuren, 6, 7, 100);
    addBet(u"東京"_qs, 11, kWakuren, 1, 2, 100);
    list.setCell(4, ColSameFrame, u"×○"_qs); // left from an earlier check of another bet

    Bet_Check(list, meetings);

    EXPECT_EQ(markOf(0), kPassed);
    EXPECT_EQ(list.row(0)[ColSameFrame], u"×○");
    EXPECT_EQ(markOf(1), kPassed);
    EXPECT_EQ(list.row(1)[ColSameFrame], u"○×");
    EXPECT_EQ(markOf(2), kRefused);
    EXPECT_EQ(markOf(3), kRefused);
    EXPECT_EQ(markOf(4), kPassed);
    EXPECT_EQ(list.row(4)[ColSameFrame], u"");
}

TEST_F(BetCheckTest, ASameFrameBracketBetGoesByTheFramePairStatus) {
    writeTokyo([](PatMeetingDay& day) { day.race(11).framePairStatus = u"00000073"_qs; });
    addBet(u"東京"_qs, 11, kWakuren, 7, 7, 100);
    addBet(u"東京"_qs, 11, kWakuren, 8, 8, 100);

    Bet_Check(list, meetings);

    EXPECT_EQ(markOf(0), kPassed);
    EXPECT_EQ(markOf(1), kRefused);
}

TEST_F(BetCheckTest, QuinellasOfNineRunnersWithOneHorseInFrameEightBecomeBracketBets) {
    writeTokyo([](PatMeetingDay& day) {
        // Horse 8 is scratched: frame 8 keeps one horse (frame kind 2).
        PatRaceSale& race = day.race(5);
        race.status = 1;
        race.horseStatus = u"777777737"_qs;
        race.frameStatus = u"77777775"_qs;
        race.framePairStatus = u"00000003"_qs;
        day.race(6) = raceOnSale(8);
    });
    addBet(u"東京"_qs, 5, kUmaren, 3, 9, 100);
    addBet(u"東京"_qs, 5, kWide, 2, 4, 100);
    addBet(u"東京"_qs, 5, kUmaren, 8, 9, 100);
    addBet(u"東京"_qs, 6, kUmaren, 1, 2, 100); // no key script for eight runners
    addBet(u"東京"_qs, 6, kTansho, 8, 0, 100);

    Bet_Check(list, meetings);

    EXPECT_EQ(cells(0).mid(2, 3), (QStringList{kWakuren, u"3"_qs, u"8"_qs}));
    EXPECT_EQ(markOf(0), kPassed);
    // Checked as the bracket bet it became: frame 8 asks for its confirmation at once.
    EXPECT_EQ(list.row(0)[ColSameFrame], u"○×");
    EXPECT_EQ(cells(1).mid(2, 3), (QStringList{kWakuren, u"2"_qs, u"4"_qs}));
    EXPECT_EQ(markOf(1), kPassed);
    EXPECT_EQ(markOf(2), kRefused); // horse 8 cannot be bought
    EXPECT_EQ(markOf(3), kRefused);
    EXPECT_EQ(markOf(4), kPassed);
    EXPECT_EQ(list.row(4)[ColRunners], u"8");

    // Checked again, the bracket bet on frames 3 and 8 still passes, with the notice of frame 8.
    Bet_Check(list, meetings);
    EXPECT_EQ(markOf(0), kPassed);
    EXPECT_EQ(list.row(0)[ColSameFrame], u"○×");
}

TEST_F(BetCheckTest, AnAmountTheTerminalWouldTypeAsAnotherIsRefusedWithItsReason) {
    writeTokyo();
    const struct {
        const char* amount;
        QString mark;
    } cases[] = {{"100", kPassed},   {"1200", kPassed},     {"999900", kPassed},
                 {"1,000", kPassed}, {"150", kRefused},     {"50", kRefused},
                 {"0", kRefused},    {"1000000", kRefused}, {"1,0000", kRefused}};
    for (const auto& c : cases)
        list.AddBetRow(u"東京"_qs, u"11"_qs, kTansho, u"1"_qs, {}, QString::fromLatin1(c.amount));

    Bet_Check(list, meetings);

    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i)
        EXPECT_EQ(markOf(i), cases[i].mark) << cases[i].amount;
    EXPECT_EQ(AmountRefusalNote(list),
              u"金額が100円単位でない買目は送出できません（5, 6, 7, 8, 9行目）"_qs);
}

} // namespace
