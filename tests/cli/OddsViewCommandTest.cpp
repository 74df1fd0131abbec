#include "../core/accounts/VoteLogFolder.h"
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "CliRun.h"
#include "MeetingDayFolder.h"
#include "PlausibleDayFiles.h"
#include "PlausibleRace.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// 中山 meeting day 8 with twelve races; race 11 has a result.
class OddsViewCommand : public MeetingDayFolder {
  protected:
    void SetUp() override {
        MeetingDayFolder::SetUp();
        PatRace finished = races.at(10);
        finished.result = resultFor(finished, plausibleOrder(finished));
        writePatRaceFiles(path(u"odds/"_s), finished);
    }
    CliRun oddsView(const QStringList& more) const {
        return morvCli(QStringList{u"odds-view"_s, u"--ini"_s, ini, u"--meeting"_s, u"1"_s} + more);
    }
};

} // namespace

TEST_F(OddsViewCommand, PrintsTheWindowWithItsGridsSortedWhenAsked) {
    const CliRun run = oddsView({u"--race"_s, u"11"_s, u"--sort"_s, u"7"_s, u"--style"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const PatRace& race = races.at(10);
    const int n = race.runnerCount();
    EXPECT_EQ(run.out.at(0), u"window\tfrmOdds");
    EXPECT_TRUE(run.out.at(1).startsWith(u"caption\t中山 24年  1月  6日 5回 8日"_s))
        << run.out.at(1).toStdString();
    EXPECT_EQ(run.out.at(3), u"panel\t2\t１１R");
    EXPECT_EQ(run.out.at(8), u"grid\tMSFlexGrid1\t%1\t10"_s.arg(n + 1));
    EXPECT_EQ(run.out.at(9), u"row\t0\t枠\t馬\t馬名\t騎手\t斤量\t馬体\t±\t単勝\t複勝\t人気");
    // Sorted by win odds: the favourite first.
    EXPECT_EQ(run.out.at(10).split(u'\t').at(3), QString::number(favouriteOrder(race).front()));
    EXPECT_TRUE(run.out.contains(u"grid\tMSFlexGrid2\t13\t3"_s));
    EXPECT_TRUE(run.out.contains(u"style\tMSFlexGrid1\t1\t9\tbg=#FFC0C0"_s));
}

TEST_F(OddsViewCommand, RefusesUnknownMeetingsRacesAndBadUsage) {
    struct Case {
        QStringList args;
        int exitCode;
    };
    for (const Case& c : {Case{{u"--race"_s, u"13"_s}, 1}, Case{{u"--race"_s, u"0"_s}, 2},
                          Case{{u"--race"_s, u"1"_s, u"--sort"_s, u"10"_s}, 2},
                          Case{{u"--race"_s, u"1"_s, u"extra"_s}, 2}}) {
        const CliRun run = oddsView(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    const CliRun noDay =
        morvCli({u"odds-view"_s, u"--ini"_s, ini, u"--meeting"_s, u"2"_s, u"--race"_s, u"1"_s});
    EXPECT_EQ(noDay.exitCode, 1);
    EXPECT_TRUE(noDay.err.contains(u"no meeting day 2"_s)) << noDay.err.toStdString();
}

TEST_F(OddsViewCommand, ARaceWithoutResultShowsTheVotesOnIt) {
    PatVoteLog log;
    log.time = QDateTime(QDate(2024, 1, 6), QTime(9, 30));
    PatVoteBet bet = voteOn(5, 1, 4, 0, 2);
    bet.venue = 6; // 中山
    log.bets = {bet};
    writeVoteLogAt(path(u"pat/"_s), 0, log, log.time);

    const CliRun run = oddsView({u"--race"_s, u"5"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"grid\tMSFlexGrid2\t2\t5"_s))
        << run.out.join(u'\n').toStdString();
    EXPECT_TRUE(run.out.contains(u"row\t0\t式別\t買目\tオッズ\t金額\t受付"_s));
}

TEST_F(OddsViewCommand, ARaceWithoutFilesPrintsTheEmptyWindow) {
    for (const QString& prefix : {u"De-"_s, u"Ut-"_s, u"Zo-"_s, u"Uo-"_s})
        QFile::remove(path(u"odds/"_s) + prefix + patRaceKey(races.at(0)));
    const CliRun run = oddsView({u"--race"_s, u"1"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"caption\t出馬表"_s));
    EXPECT_TRUE(run.out.contains(u"grid\tMSFlexGrid1\t1\t10"_s));
}
