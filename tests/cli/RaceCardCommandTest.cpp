#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "CliRun.h"
#include "JvanRecordWriter.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// 中山 2002-01-05 in the JRA-VAN folder jvan/ named by the settings file Morv.ini: twelve races
// of 16 runners, race 11 the Nakayama Kimpai.
class RaceCardCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<JvanRace> day = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 12, 16);
        JvanRace& kimpai = day[10];
        kimpai.name = u"日刊スポーツ賞中山金杯"_s;
        kimpai.edition = u"051"_s;
        kimpai.grade = u"C"_s;
        kimpai.weightRule = u"1"_s;
        kimpai.distance = u"2000"_s;
        kimpai.postTime = u"1525"_s;
        kimpai.prizes = {u"0041000"_s, u""_s, u""_s, u""_s, u"0004100"_s};
        kimpai.runners[0].name = u"アサカディフィート"_s;
        kimpai.runners[0].blinker = u"B"_s;
        writeJvanRaceFile(path(u"jvan/"_s), u"中山20020105"_s, day);
        Settings settings;
        settings.JvanDir = path(u"jvan/"_s);
        ASSERT_TRUE(SaveSettings(settings, ini).ok);
    }

    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    CliRun raceCard(const QStringList& args) const {
        return morvCli(QStringList{u"race-card"_s, u"jvan"_s} + args);
    }

    QTemporaryDir dir;
    QString ini = path(u"Morv.ini"_s);
};

} // namespace

TEST_F(RaceCardCommand, PrintsTheRaceFieldsThenOneLinePerRunner) {
    const CliRun run = raceCard({u"中山20020105"_s, u"11"_s, u"--ini"_s, ini});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList race = run.out.filter(QRegularExpression(u"^race\t"_s));
    EXPECT_EQ(race.at(0), u"race\tCaption\t中山 02年  1月  5日 1回 1日");
    EXPECT_EQ(race.at(1), u"race\tLabel\t1回中山1日目 発走 15:25");
    for (const QString& line :
         {u"race\tYear\t2002"_s, u"race\tMonth\t 1"_s, u"race\tYobi\t(土)"_s, u"race\tRaceNo\t11"_s,
          u"race\tRaceName\t第51回 日刊スポーツ賞中山金杯"_s, u"race\tGrade\tG3"_s,
          u"race\tJuryo\tﾊﾝﾃﾞ"_s, u"race\tClass\tｵｰﾌﾟﾝ"_s, u"race\tTrack\t芝 右"_s,
          u"race\tKyori\t2000"_s, u"race\tTosu\t16"_s, u"race\tSyokin(0)\t0041000"_s,
          u"race\tSyokin(4)\t0004100"_s, u"race\tAgeClass\t"_s, u"race\tPatName\t61B.jra"_s})
        EXPECT_TRUE(race.contains(line)) << line.toStdString();

    const QStringList runners = run.out.filter(QRegularExpression(u"^runner\t"_s));
    ASSERT_EQ(runners.size(), 16);
    EXPECT_EQ(runners.at(0), u"runner\t 1\t1\tアサカディフィート\t牝\t55.5\tB\t騎手1\t調教1\t☆"_s);
    EXPECT_EQ(runners.at(15), u"runner\t16\t8\tサクラ１６        \t牝\t55.0\t \t騎手1\t調教1\t"_s);
    EXPECT_EQ(run.out.last(), runners.last()) << "runner lines come after the race lines";
}

TEST_F(RaceCardCommand, AMissingFileOrRaceFails) {
    const CliRun noFile = raceCard({u"東京20020105"_s, u"1"_s, u"--ini"_s, ini});
    EXPECT_EQ(noFile.exitCode, 1);
    EXPECT_TRUE(noFile.err.contains(u"no JRA-VAN race file 東京20020105.den"_s))
        << noFile.err.toStdString();
    EXPECT_TRUE(noFile.out.isEmpty());

    const CliRun noRace = raceCard({u"中山20020105"_s, u"13"_s, u"--ini"_s, ini});
    EXPECT_EQ(noRace.exitCode, 1);
    EXPECT_TRUE(noRace.err.contains(u"no race 13 in 中山20020105.den: it holds 12 races"_s))
        << noRace.err.toStdString();

    const CliRun noSettings =
        raceCard({u"中山20020105"_s, u"1"_s, u"--ini"_s, path(u"none.ini"_s)});
    EXPECT_EQ(noSettings.exitCode, 1);
}

TEST_F(RaceCardCommand, RefusesBadUsage) {
    for (const QStringList& args :
         {QStringList{u"中山20020105"_s, u"0"_s, u"--ini"_s, ini},
          QStringList{u"中山20020105"_s, u"x"_s, u"--ini"_s, ini},
          QStringList{u"中山20020105"_s, u"1"_s}, QStringList{u"中山20020105"_s, u"--ini"_s, ini},
          QStringList{u"中山20020105"_s, u"1"_s, u"2"_s, u"--ini"_s, ini},
          QStringList{u"中山20020105"_s, u"1"_s, u"--ini"_s, ini, u"--style"_s}}) {
        const CliRun run = raceCard(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(u"usage: morv-cli race-card jvan STEM INDEX --ini INI"_s));
    }
}
