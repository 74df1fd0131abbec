#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "app/Vocabulary.h"
#include "app/Width.h"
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

// 中山 meeting day 8 with twelve races.
class OddsListCommand : public MeetingDayFolder {
  protected:
    CliRun oddsList(const QString& race, const QStringList& more) const {
        return morvCli(QStringList{u"odds-list"_s, u"--ini"_s, ini, u"--meeting"_s, u"1"_s,
                                   u"--race"_s, race} +
                       more);
    }
    // The data rows of the grid in a dump, split into their cells (without "row" and number).
    static std::vector<QStringList> dataRows(const QStringList& out) {
        std::vector<QStringList> rows;
        for (const QString& line : out)
            if (line.startsWith(u"row\t"_s) && !line.startsWith(u"row\t0\t"_s))
                rows.push_back(line.split(u'\t').mid(2));
        return rows;
    }
};

} // namespace

TEST_F(OddsListCommand, PrintsThePopularityWheelAndBoxLists) {
    const PatRace& race = races.at(10);
    const int n = race.runnerCount();

    const CliRun popularity = oddsList(u"11"_s, {u"popularity"_s});
    ASSERT_EQ(popularity.exitCode, 0) << popularity.err.toStdString();
    EXPECT_EQ(popularity.out.at(0), u"window\tfrmNinki");
    EXPECT_EQ(popularity.out.at(1), u"caption\t中山 24年  1月  6日 5回 8日");
    EXPECT_EQ(popularity.out.at(3), u"panel\t2\t１１R");
    EXPECT_EQ(popularity.out.at(6), u"grid\tMSFlexGrid1\t%1\t6"_s.arg(n * (n - 1) / 2 + 1));
    EXPECT_EQ(popularity.out.at(7), u"row\t0\t人気\t枠連\t馬連\tﾜｲﾄﾞL\t馬番\t枠番");
    EXPECT_EQ(dataRows(popularity.out).front().at(0), u"1");

    const CliRun wheel = oddsList(u"11"_s, {u"wheel"_s, u"3"_s, u"--style"_s});
    ASSERT_EQ(wheel.exitCode, 0) << wheel.err.toStdString();
    const QString frame = width::widen(QString::number(FrameOfHorse(3, n)));
    EXPECT_TRUE(wheel.out.at(1).startsWith(u"caption\t"_s + frame + u"枠　３番　"_s))
        << wheel.out.at(1).toStdString();
    EXPECT_EQ(dataRows(wheel.out).size(), std::size_t(n));
    EXPECT_EQ(dataRows(wheel.out).at(2), QStringList({u"3"_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
    EXPECT_TRUE(wheel.out.contains(u"style\tMSFlexGrid1\t1\t0\tbg=#FFFFFF\tfg=#000000"_s));

    const CliRun box = oddsList(u"11"_s, {u"box"_s, u"7,2,5"_s});
    ASSERT_EQ(box.exitCode, 0) << box.err.toStdString();
    const std::vector<QStringList> rows = dataRows(box.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at(4), u" 2-5 ");
    EXPECT_EQ(rows[1].at(4), u" 2-7 ");
    EXPECT_EQ(rows[2].at(4), u" 5-7 ");
}

TEST_F(OddsListCommand, RefusesBadWordsHorsesAndUnknownRaces) {
    const int n = races.at(0).runnerCount();
    struct Case {
        QString race;
        QStringList words;
        int exitCode;
    };
    for (const Case& c :
         {Case{u"1"_s, {}, 2}, Case{u"1"_s, {u"popular"_s}, 2},
          Case{u"1"_s, {u"popularity"_s, u"3"_s}, 2}, Case{u"1"_s, {u"wheel"_s}, 2},
          Case{u"1"_s, {u"wheel"_s, u"0"_s}, 2}, Case{u"1"_s, {u"wheel"_s, u"19"_s}, 2},
          Case{u"1"_s, {u"wheel"_s, QString::number(n + 1)}, 2},
          Case{u"1"_s, {u"box"_s, u"3,x"_s}, 2}, Case{u"1"_s, {u"box"_s, u""_s}, 2},
          Case{u"1"_s, {u"box"_s, u"1,2"_s, u"3"_s}, 2}, Case{u"13"_s, {u"popularity"_s}, 1}}) {
        const CliRun run = oddsList(c.race, c.words);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.words.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << c.words.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.words.join(u' ').toStdString();
    }
}

TEST_F(OddsListCommand, ARaceWithoutOddsPrintsTheListWindowAsItOpens) {
    for (const QString& prefix : {u"Zo-"_s, u"Uo-"_s})
        QFile::remove(path(u"odds/"_s) + prefix + patRaceKey(races.at(0)));
    for (const QStringList& words : {QStringList{u"popularity"_s}, QStringList{u"wheel"_s, u"3"_s},
                                     QStringList{u"box"_s, u"3,4"_s}}) {
        const CliRun run = oddsList(u"1"_s, words);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.at(1), u"caption\t軸馬オッズ");
        EXPECT_TRUE(run.out.contains(u"grid\tMSFlexGrid1\t1\t6"_s))
            << words.join(u' ').toStdString();
    }
}
