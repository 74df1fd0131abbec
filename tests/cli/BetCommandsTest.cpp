#include "BetFileWriter.h"
#include "CliRun.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

class BetCommands : public ::testing::Test {
  protected:
    QString write(const QString& name, const QStringList& lines) {
        return writeBetFile(dir.filePath(name), lines);
    }

    QTemporaryDir dir;
    QString betFile = write(
        u"240107.bet"_s, {u"東京 5回 8日"_s, u"11R 馬連 3-5 2.0 1000"_s, u"12R 単勝 7 4.0 500"_s});
};

} // namespace

TEST_F(BetCommands, BetsPrintsTheRowsOfABetFile) {
    const CliRun run = morvCli({u"bets"_s, betFile});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringList({u"東京８日\t11\t馬連\t3\t5\t2.0\t1000\t\t\t"_s,
                                    u"東京８日\t12\t単勝\t7\t\t4.0\t500\t\t\t"_s}));

    const CliRun empty = morvCli({u"bets"_s, write(u"none.CSV"_s, {u"合計=5000"_s})});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(empty.out.isEmpty());
    EXPECT_TRUE(empty.err.contains(u"no bet in "_s)) << empty.err.toStdString();

    const CliRun other = morvCli({u"bets"_s, write(u"240107.doc"_s, {})});
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_TRUE(other.err.contains(u"240107.doc"_s)) << other.err.toStdString();
    EXPECT_EQ(morvCli({u"bets"_s, dir.filePath(u"missing.bet"_s)}).exitCode, 1);
    EXPECT_EQ(morvCli({u"bets"_s}).exitCode, 2);
}

TEST_F(BetCommands, BetsSaysHowManyBetsWereLeftOut) {
    const CliRun run = morvCli({u"bets"_s, write(u"900.bet"_s, sampleBetLines(900))});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.size(), 899);
    EXPECT_TRUE(run.err.contains(u"1 bets left out: a bet file gives at most 899"_s))
        << run.err.toStdString();
}

TEST_F(BetCommands, BetsRefusesWhatIsNoRegularFileAndSaysWhy) {
    const QString zero = dir.filePath(u"zero.bet"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, zero));
    const CliRun run = morvCli({u"bets"_s, zero});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(u"cannot read "_s + zero + u": is a device"_s))
        << run.err.toStdString();
    const CliRun missing = morvCli({u"bets"_s, dir.filePath(u"missing.bet"_s)});
    EXPECT_TRUE(missing.err.contains(u"does not exist"_s)) << missing.err.toStdString();
}

TEST_F(BetCommands, BetsTakesWarsKindsAndAmountsFromTheSettingsFile) {
    const QString ini = write(u"Morv.ini"_s, {u"[WarsFiles]"_s, u"WarsA=800"_s, u"WarsG=300"_s,
                                              u"WarsKindA=1"_s, u"WarsKindG=1"_s});
    const QString wars =
        write(u"w240107.txt"_s, {u"阪神 3回 4日"_s,
                                 warsRaceLine(u"11"_s, u" 5"_s, {u" 3-12"_s, {}, {}, {}, {}, {}})});
    EXPECT_EQ(morvCli({u"bets"_s, wars, u"--ini"_s, ini}).out,
              QStringList({u"阪神４日\t11\tﾜｲﾄﾞ\t3\t12\t\t800\t\t\t"_s}));
    EXPECT_EQ(morvCli({u"bets"_s, wars, u"--ini"_s, ini, u"--wars-axis"_s}).out,
              QStringList({u"阪神４日\t11\t複勝\t 5\t\t\t300\t\t\t"_s,
                           u"阪神４日\t11\tﾜｲﾄﾞ\t3\t12\t\t800\t\t\t"_s}));
    EXPECT_EQ(morvCli({u"bets"_s, wars, u"--ini"_s, dir.filePath(u"none.ini"_s)}).exitCode, 1);
}

TEST_F(BetCommands, InvestSpreadsTheBudgetOverEveryRow) {
    const CliRun stake = morvCli({u"invest"_s, betFile, u"stake"_s, u"1000"_s});
    EXPECT_EQ(stake.exitCode, 0) << stake.err.toStdString();
    EXPECT_EQ(stake.out, QStringList({u"東京８日\t11\t馬連\t3\t5\t2.0\t500\t\t\t"_s,
                                      u"東京８日\t12\t単勝\t7\t\t4.0\t500\t\t\t"_s}));

    const CliRun payout = morvCli({u"invest"_s, betFile, u"payout"_s, u"10000"_s});
    EXPECT_EQ(payout.exitCode, 0) << payout.err.toStdString();
    EXPECT_EQ(payout.out, QStringList({u"東京８日\t11\t馬連\t3\t5\t2.0\t6700\t\t\t"_s,
                                       u"東京８日\t12\t単勝\t7\t\t4.0\t3300\t\t\t"_s}));

    const QString noOdds = write(u"b.bet"_s, {u"東京 11R 馬連 3-5 2.0 1000"_s, u"4-6 1000"_s});
    const CliRun refused = morvCli({u"invest"_s, noOdds, u"payout"_s, u"10000"_s});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(refused.err.contains(u"2行目"_s)) << refused.err.toStdString();

    const CliRun nothing = morvCli({u"invest"_s, write(u"c.bet"_s, {}), u"stake"_s, u"1000"_s});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_TRUE(nothing.err.contains(u"計算対象の買目がありません"_s));
    EXPECT_EQ(morvCli({u"invest"_s, betFile, u"even"_s, u"1000"_s}).exitCode, 2);
}

TEST_F(BetCommands, InvestTargetGivesTheLeastAmountsAndStakeTellsShortPayouts) {
    // 11R pays 2000, its stake 1000 and 1000; 12R pays 1600, at least 400 and 1000.
    const CliRun target =
        morvCli({u"invest"_s, betFile, u"target"_s, u"1400"_s, u"--target"_s, u"1,000"_s});
    EXPECT_EQ(target.exitCode, 0) << target.err.toStdString();
    EXPECT_EQ(target.out, QStringList({u"東京８日\t11\t馬連\t3\t5\t2.0\t1000\t\t\t"_s,
                                       u"東京８日\t12\t単勝\t7\t\t4.0\t400\t\t\t"_s}));

    const CliRun over =
        morvCli({u"invest"_s, betFile, u"target"_s, u"1300"_s, u"--target"_s, u"1000"_s});
    EXPECT_EQ(over.exitCode, 1);
    EXPECT_TRUE(over.err.contains(u"必要 1,400円"_s)) << over.err.toStdString();

    // 500 each of a 1000 race: 1.5 pays 750.
    const QString shortFile = write(u"s.bet"_s, {u"東京 11R 馬連 3-5 1.5 100"_s, u"4-6 8.0 100"_s});
    const CliRun stake = morvCli({u"invest"_s, shortFile, u"stake"_s, u"1000"_s});
    EXPECT_EQ(stake.exitCode, 0) << stake.err.toStdString();
    EXPECT_EQ(stake.out.value(2), u"トリガミ 1点"_s);

    // A target that is no amount, or one given to another kind.
    EXPECT_EQ(
        morvCli({u"invest"_s, betFile, u"target"_s, u"1000"_s, u"--target"_s, u"-500"_s}).exitCode,
        2);
    EXPECT_EQ(
        morvCli({u"invest"_s, betFile, u"stake"_s, u"1000"_s, u"--target"_s, u"100"_s}).exitCode,
        2);
}
