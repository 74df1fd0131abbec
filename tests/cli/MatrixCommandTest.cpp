#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "CliRun.h"
#include "MeetingDayFolder.h"
#include "PlausibleDayFiles.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// Today's 中山 meeting day 8 in the terminal's folder, its race files in a data folder of their
// own, and the settings file that names both. Race 12 has 15 runners.
class MatrixCommand : public MeetingDayFolder {
  protected:
    QStringList args(const QStringList& more) const {
        return QStringList{u"matrix"_s, u"--ini"_s, ini, u"--meeting"_s, u"1"_s} + more;
    }
};

} // namespace

TEST_F(MatrixCommand, PrintsTheQuinellaMatrixOfTheRace) {
    const PatRace& race = races.at(11);
    ASSERT_EQ(race.runnerCount(), 15);
    const CliRun run = morvCli(
        args({u"--race"_s, u"12"_s, u"--kind"_s, u"1"_s, u"--order"_s, u"0"_s, u"--style"_s}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_GE(run.out.size(), 25);
    const QString oddsTime = race.oddsTime.left(2) + u':' + race.oddsTime.mid(2) + u" 現在"_s;
    EXPECT_EQ(run.out.mid(0, 9),
              QStringList({u"window\tfrmUma"_s, u"caption\t中山 24年  1月  6日 5回 8日"_s,
                           u"panel\t1\t中山"_s, u"panel\t2\t１２R"_s, u"panel\t3\t馬連"_s,
                           u"panel\t4\t"_s + oddsTime, u"panel\t5\t"_s + race.conditions,
                           u"panel\t6\t"_s, u"grid\tMSFlexGrid1\t16\t16"_s}));
    QStringList header{u"row"_s, u"0"_s, QString()};
    QStringList first{u"row"_s, u"1"_s, u"1"_s, QString()};
    for (int h = 1; h <= 15; ++h) {
        header << QString::number(h);
        if (h > 1)
            first << race.pair(1, h).quinella.rightJustified(6);
    }
    EXPECT_EQ(run.out.at(9), header.join(u'\t'));
    EXPECT_EQ(run.out.at(10), first.join(u'\t'));
    // Horse 15 of 15 is in frame 8: the horse table's light pink.
    EXPECT_TRUE(run.out.contains(u"style\tMSFlexGrid1\t0\t15\tbg=#FFC0C0\tfg=#000000"_s))
        << run.out.join(u'\n').toStdString();
}

TEST_F(MatrixCommand, PrintsAnEmptyWindowForARaceWithoutOdds) {
    const QString key = patRaceKey(races.at(11));
    ASSERT_TRUE(QFile::remove(path(u"odds/Zo-"_s + key)));
    ASSERT_TRUE(QFile::remove(path(u"odds/Uo-"_s + key)));
    for (const QString& kind : {u"0"_s, u"2"_s}) {
        const CliRun run =
            morvCli(args({u"--race"_s, u"12"_s, u"--kind"_s, kind, u"--order"_s, u"3"_s}));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out,
                  QStringList({u"window\tfrmUma"_s, u"caption\t"_s, u"panel\t1\t"_s,
                               u"panel\t2\t"_s, u"panel\t3\t"_s, u"panel\t4\t"_s, u"panel\t5\t"_s,
                               u"panel\t6\t"_s, u"grid\tMSFlexGrid1\t1\t1"_s, u"row\t0\t"_s}));
    }
}

TEST_F(MatrixCommand, RefusesBadChoicesAndUnknownRaces) {
    const QStringList badUsage[] = {
        {u"--race"_s, u"12"_s, u"--kind"_s, u"4"_s, u"--order"_s, u"0"_s},
        {u"--race"_s, u"12"_s, u"--kind"_s, u"x"_s, u"--order"_s, u"0"_s},
        {u"--race"_s, u"12"_s, u"--kind"_s, u"1"_s, u"--order"_s, u"-1"_s},
        {u"--race"_s, u"12"_s, u"--order"_s, u"0"_s},
        {u"--race"_s, u"12"_s, u"--kind"_s, u"1"_s},
        {u"--race"_s, u"12"_s, u"--kind"_s, u"1"_s, u"--order"_s, u"0"_s, u"more"_s},
    };
    for (const QStringList& more : badUsage) {
        const CliRun run = morvCli(args(more));
        EXPECT_EQ(run.exitCode, 2) << more.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(u"usage: morv-cli matrix"_s)) << run.err.toStdString();
    }
    const CliRun noRace =
        morvCli(args({u"--race"_s, u"13"_s, u"--kind"_s, u"1"_s, u"--order"_s, u"0"_s}));
    EXPECT_EQ(noRace.exitCode, 1);
    EXPECT_TRUE(noRace.err.contains(u"no race 13"_s)) << noRace.err.toStdString();
    const CliRun noMeeting =
        morvCli({u"matrix"_s, u"--ini"_s, ini, u"--meeting"_s, u"2"_s, u"--race"_s, u"1"_s,
                 u"--kind"_s, u"0"_s, u"--order"_s, u"0"_s});
    EXPECT_EQ(noMeeting.exitCode, 1);
    EXPECT_TRUE(noMeeting.err.contains(u"no meeting day 2"_s)) << noMeeting.err.toStdString();
}
