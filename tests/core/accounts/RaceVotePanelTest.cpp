#include "accounts/RaceVotePanel.h"

#include "VoteLogFolder.h"

#include "pat/MeetingInfo.h"
#include "pat/RaceContext.h"
#include "PlausibleRace.h"

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

const QDate kMeetingDay(2024, 6, 2);

// The meeting day 東京 (3回 2日) of 2024-06-02 and its race 11, won by 7.
class RaceVotePanelTest : public VoteLogFolderTest {
  protected:
    void SetUp() override {
        VoteLogFolderTest::SetUp();
        PatMeetingDay day = meetingDay(u"東京", 2);
        day.date = kMeetingDay;
        day.meetingNumber = 3;
        writeMeetingInfo(patDir(), u'a', day);
        meetings = ReadMeetingInfo(patDir());

        race = plausibleRace(12);
        race.date = kMeetingDay;
        race.runner(7).win = u"4.5"_s;
        race.pair(5, 12).quinella = u"12.3"_s;
        race.bracket(1, 2) = u"8.8"_s;
        PatResult result;
        result.win = {{7, 0, 1450}};
        race.result = result;
        writePatRaceFiles(oddsDir(), race);
        loaded.LoadPatRace(oddsDir(), patRaceKey(race));
        ASSERT_TRUE(loaded.sei().SeiLoaded());
    }

    Grid panelOf(const RaceContext& readers) const {
        Grid panel(u"MSFlexGrid2"_s, 3);
        RaceVotePanel(panel, {patDir(), meetings, readers}, u"東京", 11, u"1");
        return panel;
    }
    QStringList row(const Grid& panel, int r) const {
        QStringList cells;
        for (int c = 0; c < panel.columnCount(); ++c)
            cells << panel.text(r, c);
        return cells;
    }

    MeetingTable meetings;
    PatRace race;
    RaceContext loaded;
};

TEST_F(RaceVotePanelTest, ARaceWithoutVotesHasTheHeaderOnly) {
    const Grid panel = panelOf(loaded);
    EXPECT_EQ(panel.rowCount(), 1);
    EXPECT_EQ(row(panel, 0),
              (QStringList{u"式別"_s, u"買目"_s, u"オッズ"_s, u"金額"_s, u"受付"_s}));
    EXPECT_EQ(panel.column(2).widthTwips, 1000);
    EXPECT_EQ(panel.column(3).align, HAlign::Right);
    EXPECT_EQ(panel.scrollBars, ScrollBars::Both);
}

TEST_F(RaceVotePanelTest, AcceptedVotesOnTheRaceWithOddsOrTheirPayout) {
    PatVoteBet advance = voteOn(11, 1, 3, 0, 1);
    advance.saleKind = 2;
    PatVoteBet nakayama = voteOn(11, 1, 3, 0, 1);
    nakayama.venue = 6;
    PatVoteLog first;
    first.bets = {voteOn(11, 1, 7, 0, 10),
                  voteOn(11, 2, 4, 0, 2, 31),
                  voteOn(10, 1, 7, 0, 1),
                  advance,
                  nakayama,
                  voteOn(11, 4, 5, 12, 3)};
    writeLog(4, first, QDateTime(kMeetingDay, QTime(10, 0)));
    PatVoteLog second;
    second.bets = {voteOn(11, 3, 1, 2, 1)};
    writeLog(2, second, QDateTime(kMeetingDay, QTime(11, 0)));
    PatVoteLog dayBefore;
    dayBefore.bets = {voteOn(11, 1, 8, 0, 1)};
    writeLog(3, dayBefore, QDateTime(kMeetingDay.addDays(-1), QTime(11, 0)));

    const Grid panel = panelOf(loaded);
    ASSERT_EQ(panel.rowCount(), 4);
    EXPECT_EQ(row(panel, 1),
              (QStringList{u"単勝"_s, u"   07"_s, u"1,450"_s, u"    1,000"_s, u"○"_s}));
    EXPECT_EQ(row(panel, 2),
              (QStringList{u"馬連"_s, u"05-12"_s, u"      12.3"_s, u"      300"_s, u"○"_s}));
    EXPECT_EQ(row(panel, 3),
              (QStringList{u"枠連"_s, u" 1-2 "_s, u"       8.8"_s, u"      100"_s, u"○"_s}));
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(panel.style(1, c).back, (Rgb{0xC0, 0xFF, 0xFF})) << c;
        EXPECT_FALSE(panel.style(2, c).back.has_value()) << c;
    }

    // Without the race's readers the odds cells stay empty and nothing is won.
    const Grid bare = panelOf(RaceContext());
    ASSERT_EQ(bare.rowCount(), 4);
    EXPECT_EQ(bare.text(1, 2), QString());
    EXPECT_FALSE(bare.style(1, 0).back.has_value());
}

TEST_F(RaceVotePanelTest, HoldsAtMostAHundredVotes) {
    PatVoteLog full;
    for (int j = 0; j < 50; ++j)
        full.bets.push_back(voteOn(11, 2, j % 12 + 1, 0, 1));
    for (int number = 0; number < 3; ++number)
        writeLog(number, full, QDateTime(kMeetingDay, QTime(9 + number, 0)));
    EXPECT_EQ(panelOf(loaded).rowCount(), 101);
}

} // namespace
