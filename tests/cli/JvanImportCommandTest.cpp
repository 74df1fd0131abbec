// morv-cli import jvan and calendar: an archive imported into the JRA-VAN data folder, and the
// calendar's race list of the schedule it brought.
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "CliRun.h"
#include "JvanRecordWriter.h"
#include "LhaArchiveWriter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// A settings file Morv.ini whose JvanDir is jvan/ beside it.
class JvanCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        QDir().mkpath(path(u"jvan"_s));
        Settings settings;
        settings.JvanDir = path(u"jvan/"_s);
        ASSERT_TRUE(SaveSettings(settings, ini).ok);
    }

    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    QStringList dataFiles() const {
        return QDir(path(u"jvan"_s)).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    QString ini = path(u"Morv.ini"_s);
};

} // namespace

TEST_F(JvanCommands, ImportPrintsOneLinePerFileWritten) {
    std::vector<JvanRace> races = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 2, 4);
    for (const JvanRace& race : jvanMeetingDay(QDate(2002, 1, 5), u"09"_s, 1, 3))
        races.push_back(race);
    const QString archive = path(u"d020105.lzh"_s);
    writeLhaArchive(archive, {lhaFile(u"JracDen1.dat"_s, jvanRaceLines(races)),
                              lhaFile(u"JracUmaj.dat"_s, jvanHorseLines(races))});
    const CliRun run = morvCli({u"import"_s, u"jvan"_s, archive, u"--ini"_s, ini});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(
        run.out,
        (QStringList{u"wrote\t中山20020105.den\t2926"_s, u"wrote\t中山20020105.uma\t23048"_s,
                     u"wrote\t阪神20020105.den\t1463"_s, u"wrote\t阪神20020105.uma\t8643"_s}));
    // Not a terminal: no progress on stderr.
    EXPECT_EQ(run.err, u"");
}

TEST_F(JvanCommands, AnUnsafeOrDamagedArchiveFailsAndWritesNothing) {
    const QString archive = path(u"d.lzh"_s);
    LhaMember climbing = lhaFile(u"x"_s, "x", 0);
    climbing.name = "..\\..\\Morv.ini";
    writeLhaArchive(archive,
                    {lhaFile(u"JracDen1.dat"_s,
                             jvanRaceLines(jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 1, 2))),
                     climbing});
    CliRun run = morvCli({u"import"_s, u"jvan"_s, archive, u"--ini"_s, ini});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QStringList());
    EXPECT_EQ(run.err, u"morv-cli: d.lzh: member \"../../Morv.ini\" leads out of its folder with "
                       "\"..\". Nothing was imported.\n"_s);
    EXPECT_EQ(dataFiles(), QStringList());

    QFile cut(archive);
    ASSERT_TRUE(cut.resize(cut.size() - 10));
    run = morvCli({u"import"_s, u"jvan"_s, archive, u"--ini"_s, ini});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(u"is cut short"_s)) << run.err.toStdString();
    EXPECT_EQ(dataFiles(), QStringList());
}

TEST_F(JvanCommands, AScheduleArchiveNeedsScheduleAndThenFillsTheCalendar) {
    JvanSchedule arima;
    arima.date = QDate(2002, 12, 22);
    arima.name = u"有馬記念"_s;
    arima.grade = u"A"_s;
    arima.edition = u" 47"_s;
    JvanSchedule kimpai;
    kimpai.date = QDate(2002, 1, 5);
    kimpai.venue = u"06"_s;
    kimpai.meeting = u"01"_s;
    kimpai.dayNumber = u"01"_s;
    kimpai.name = u"日刊スポーツ賞中山金杯"_s;
    kimpai.grade = u"C"_s;
    const QString archive = path(u"y2002.lzh"_s);
    writeLhaArchive(archive, {lhaFile(u"JracSch1.dat"_s,
                                      jvanScheduleRecord(kimpai) + jvanScheduleRecord(arima))});

    CliRun run = morvCli({u"import"_s, u"jvan"_s, archive, u"--ini"_s, ini});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, u"morv-cli: y2002.lzh holds no JracDen1.dat. Nothing was imported (a "
                       "schedule archive needs --schedule).\n"_s);
    EXPECT_EQ(dataFiles(), QStringList());

    run = morvCli({u"import"_s, u"jvan"_s, archive, u"--ini"_s, ini, u"--schedule"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringList{u"wrote\tJra2002.sch\t574"_s});

    run = morvCli({u"calendar"_s, u"--ini"_s, ini, u"--year"_s, u"2002"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, (QStringList{
                           u"window\tfrmJsch"_s,
                           u"caption\t中央競馬 重賞カレンダー"_s,
                           u"grid\tListView1\t3\t5"_s,
                           u"row\t0\t開催日\t馬場\t回次日次\t重賞\t特別競走名"_s,
                           u"row\t1\t02/01/05\t中山\t１回　１日\tＧ３\t日刊スポーツ賞中山金杯"_s,
                           u"row\t2\t02/12/22\t中山\t５回　８日\tＧ１\t47回 有馬記念"_s,
                       }));

    // A year without its schedule file lists nothing.
    run = morvCli({u"calendar"_s, u"--ini"_s, ini, u"--year"_s, u"2003"_s});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.size(), 4);
    EXPECT_EQ(run.out.at(2), u"grid\tListView1\t1\t5");
}

TEST_F(JvanCommands, BadUsageIsRefused) {
    for (const QStringList& args : {
             QStringList{u"import"_s, u"jvan"_s, u"--ini"_s, ini},
             QStringList{u"import"_s, u"jvan"_s, u"a.lzh"_s},
             QStringList{u"import"_s, u"jvan"_s, u"a.lzh"_s, u"--ini"_s, ini, u"--kol"_s},
             QStringList{u"calendar"_s},
             QStringList{u"calendar"_s, u"--ini"_s, ini, u"--year"_s, u"MMII"_s},
         })
        EXPECT_EQ(morvCli(args).exitCode, 2) << args.join(u' ').toStdString();
}
