#include "views/FrmOdds.h"

#include "../../core/accounts/VoteLogFolder.h"
#include "app/AppContext.h"
#include "app/Formats.h"
#include "PlausibleDayFiles.h"
#include "views/GridView.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::gui;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

const QDate kMeetingDay(2024, 1, 6);

// The odds window on a 中山 meeting day whose races 1 to 3 have been run, with a vote log of the
// day holding bets on race 2 and race 5.
class FrmOddsVotesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PatMeetingDay day = meetingDay(u"中山", 8);
        day.date = kMeetingDay;
        day.meetingNumber = 5;
        const QString folder = dir.path() + u"/pat/"_s;
        races = writePlausibleMeetingDay(folder, u'a', folder, day, 12, 3);
        winner = races.at(1).result->win.at(0);

        PatVoteLog log;
        log.time = QDateTime(kMeetingDay, QTime(9, 30));
        log.bets = {onNakayama(2, winner.first, 3), onNakayama(5, 4, 2), onNakayama(5, 6, 1, 31)};
        writeVoteLogAt(folder, 0, log, QDateTime(kMeetingDay, QTime(9, 31)));

        context.settings.PatDir = folder;
        context.settings.OddsDir = folder;
        context.meetingTable = ReadMeetingInfo(folder);
        window = FrmOdds::open(context, nullptr);
    }
    void TearDown() override { delete window.data(); }

    static PatVoteBet onNakayama(int race, int horse, int units, int resultCode = 1) {
        PatVoteBet bet = voteOn(race, 1, horse, 0, units, resultCode);
        bet.venue = 6;
        return bet;
    }
    GridView* sidePanel() const { return window->findChild<GridView*>(u"MSFlexGrid2"_s); }

    QTemporaryDir dir;
    std::vector<PatRace> races;
    PatPayout winner;
    AppContext context;
    QPointer<FrmOdds> window;
};

TEST_F(FrmOddsVotesTest, ARaceWithoutResultShowsTheVotesOnIt) {
    window->chooseVenue(1);
    window->chooseRace(5);
    ASSERT_EQ(sidePanel()->rowCount(), 2);
    EXPECT_EQ(sidePanel()->cellText(0, 2), u"オッズ");
    EXPECT_EQ(sidePanel()->cellText(1, 0), u"単勝");
    EXPECT_EQ(sidePanel()->cellText(1, 1), u"   04");
    EXPECT_EQ(sidePanel()->cellText(1, 2).trimmed(), races.at(4).runner(4).win.trimmed());
    EXPECT_EQ(sidePanel()->cellText(1, 3), u"      200");
    EXPECT_EQ(sidePanel()->cellText(1, 4), u"○");
}

TEST_F(FrmOddsVotesTest, ARunRaceShowsItsResultAndTheTicketButtonItsVotes) {
    window->runButton(4); // no venue chosen: nothing to show
    EXPECT_EQ(sidePanel()->rowCount(), 1);

    window->chooseVenue(1);
    window->chooseRace(2);
    EXPECT_NE(sidePanel()->cellText(0, 0), u"式別");

    window->runButton(4); // 券
    ASSERT_EQ(sidePanel()->rowCount(), 2);
    EXPECT_EQ(sidePanel()->cellText(0, 0), u"式別");
    EXPECT_EQ(sidePanel()->cellText(1, 2), formatNumber(winner.yen, u"#,##0"));
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(sidePanel()->cellBackground(1, c), QColor(0xC0, 0xFF, 0xFF)) << c;

    window->chooseRace(1); // run, no vote on it: the result again
    EXPECT_NE(sidePanel()->cellText(0, 0), u"式別");
}

} // namespace
