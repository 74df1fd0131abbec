#include "SaleMeeting.h"
#include "app/Vocabulary.h"
#include "Bet.h"
#include "pat/MeetingInfo.h"
#include "PatSimTesting.h"
#include "TerminalFiles.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::patsim;
using namespace morv::patsim::testing;

namespace {

// 東京: race 1 closed, race 2 of 12 runners with horse 7 scratched (frame 6 keeps horse 8),
// race 3 of 9 runners with horse 9 scratched, race 4 of 8 runners; 京都 sold in advance.
const QStringList kScenario = {
    QStringLiteral("subscriber 12345678"),
    QStringLiteral("pin 1234"),
    QStringLiteral("meeting 東京 3 2 today"),
    QStringLiteral("races 4 16"),
    QStringLiteral("closed 1"),
    QStringLiteral("race 2 12"),
    QStringLiteral("horse 7 scratched"),
    QStringLiteral("race 3 9"),
    QStringLiteral("horse 9 scratched"),
    QStringLiteral("race 4 8"),
    QStringLiteral("meeting 京都 2 1 2024-06-08"),
    QStringLiteral("races 12"),
};

class SaleMeetingTest : public ::testing::Test {
  protected:
    std::vector<SaleMeeting> meetings = saleMeetings(scenarioOf(kScenario), kRaceDay.date());
    const test::PatRaceSale& race(int number) const { return meetings[0].race(number); }
};

TEST_F(SaleMeetingTest, DerivesTheStatusesOfHorsesFramesAndSameFramePairs) {
    EXPECT_EQ(meetings[0].name, u"東京２日");
    EXPECT_EQ(race(1).status, 2);
    EXPECT_EQ(race(2).status, 1);
    EXPECT_EQ(race(2).horseStatus, u"777777377777");
    // Frames 1..4 hold one horse each, 5..8 two; frame 6 lost horse 7.
    EXPECT_EQ(race(2).frameStatus, u"77777577");
    EXPECT_EQ(race(2).framePairStatus, u"00007377");
    EXPECT_EQ(race(4).framePairStatus, u"00000000");
    EXPECT_EQ(meetings[0].race(5).status, 0);
}

TEST_F(SaleMeetingTest, WritesMeetingFilesThatTheProgramReadsAsTheTerminalSellsThem) {
    QTemporaryDir dir;
    TerminalFiles files(dir.path());
    files.writeMeetingInfo(meetings, 250, 56000);

    const MeetingTable table = ReadMeetingInfo(dir.path());
    ASSERT_EQ(table.meetings.size(), 2u);
    const MeetingInfo& tokyo = table.meetings[0];
    EXPECT_EQ(tokyo.name, meetings[0].name);
    EXPECT_EQ(tokyo.saleKind, u"1");
    EXPECT_EQ(tokyo.closedRaces, 1);
    EXPECT_EQ(tokyo.race(2).runners, 12);
    EXPECT_EQ(tokyo.race(3).frameKind, 2);
    EXPECT_EQ(tokyo.race(4).frameKind, 0);
    EXPECT_EQ(table.meetings[1].saleKind, u"2");
    EXPECT_EQ(table.purchasable, 250);
    EXPECT_EQ(table.bankBalance, 56000);
}

TEST_F(SaleMeetingTest, SellsWhatTheStatusesAllow) {
    const struct {
        Bet bet;
        const char16_t* refusal; // empty: sold
    } cases[] = {
        {{0, 2, Tansho, 8, 0, 1}, u""},
        {{0, 2, Tansho, 7, 0, 1}, u"7番は発売していません"},
        {{0, 2, Tansho, 13, 0, 1}, u"13番の馬はいません"},
        {{0, 1, Tansho, 1, 0, 1}, u"1Rは締め切りました"},
        {{0, 5, Tansho, 1, 0, 1}, u"レースがありません"},
        {{0, 2, Tansho, 1, 0, 0}, u"金額がありません"},
        {{0, 2, Umaren, 8, 12, 1}, u""},
        {{0, 2, Wide, 3, 3, 1}, u"同じ馬は組み合わせられません"},
        // 9 runners without horse 9: only bracket bets on pairs.
        {{0, 3, Umaren, 1, 2, 1}, u"馬連は発売していません"},
        {{0, 3, Wakuren, 1, 2, 1}, u""},
        // Frame 6 still sells with other frames, not with itself.
        {{0, 2, Wakuren, 2, 6, 1}, u""},
        {{0, 2, Wakuren, 6, 6, 1}, u"6-6は発売していません"},
        {{0, 2, Wakuren, 5, 5, 1}, u""},
        {{0, 4, Wakuren, 1, 1, 1}, u"1-1は発売していません"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal(meetings[0], c.bet), QString::fromUtf16(c.refusal))
            << c.bet.race << "R type " << c.bet.type << " " << c.bet.first << "-" << c.bet.second;
}

TEST_F(SaleMeetingTest, AFrameMarkedForNoticeOnBothCountsIsNotSoldWithOthers) {
    QStringList lines = kScenario;
    lines.insert(lines.indexOf(QStringLiteral("horse 7 scratched")) + 1,
                 QStringLiteral("frame 6 5 5"));
    const std::vector<SaleMeeting> marked = saleMeetings(scenarioOf(lines), kRaceDay.date());
    EXPECT_EQ(refusal(marked[0], {0, 2, Wakuren, 2, 6, 1}),
              u"6枠は他の枠との組合せを発売していません");
    EXPECT_EQ(refusal(marked[0], {0, 2, Wakuren, 6, 6, 1}), u"");
}

} // namespace
