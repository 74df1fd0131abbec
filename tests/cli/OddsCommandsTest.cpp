#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "CliRun.h"
#include "MeetingDayFolder.h"
#include "PlausibleDayFiles.h"
#include "TextFileWriter.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// The meeting day's folders, and bet files written beside them.
class OddsCommands : public MeetingDayFolder {
  protected:
    QString betFile(const QStringList& lines) const {
        const QString file = path(u"240106.bet"_s);
        EXPECT_TRUE(writeCp932Lines(file, lines));
        return file;
    }
};

} // namespace

TEST_F(OddsCommands, OddsFillPrintsTheRowsWithTheirOdds) {
    const QString file = betFile({u"中山 5回 8日"_s, u"11R 単勝 3 1000"_s, u"11R ﾜｲﾄﾞ 3-7 500"_s,
                                  u"中山 12R 馬連 2-4 200"_s, u"12R 枠連 1-2 300"_s});
    const CliRun run = morvCli({u"odds-fill"_s, file, u"--ini"_s, ini});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString win = race(11).runners.at(2).win.rightJustified(5);
    const QString wide = race(11).pair(3, 7).wideLow.rightJustified(6);
    const QString quinella = race(12).pair(2, 4).quinella.rightJustified(6);
    const QString bracket = race(12).bracket(1, 2).rightJustified(5);
    EXPECT_EQ(run.out, QStringList({u"中山８日\t11\t単勝\t3\t\t"_s + win + u"\t1000\t\t\t"_s,
                                    u"中山８日\t11\tﾜｲﾄﾞ\t3\t7\t"_s + wide + u"\t500\t\t\t"_s,
                                    u"中山\t12\t馬連\t2\t4\t"_s + quinella + u"\t200\t\t\t"_s,
                                    u"中山\t12\t枠連\t1\t2\t"_s + bracket + u"\t300\t\t\t"_s}));
}

TEST_F(OddsCommands, OddsFillRefusesWhatItCannotRead) {
    const QString file = betFile({u"中山 11R 単勝 3 1000"_s});
    EXPECT_EQ(morvCli({u"odds-fill"_s, file}).exitCode, 2);
    EXPECT_EQ(morvCli({u"odds-fill"_s, file, u"--ini"_s}).exitCode, 2);
    const CliRun noIni = morvCli({u"odds-fill"_s, file, u"--ini"_s, path(u"none.ini"_s)});
    EXPECT_EQ(noIni.exitCode, 1);
    EXPECT_TRUE(noIni.err.contains(u"none.ini"_s)) << noIni.err.toStdString();
    EXPECT_EQ(morvCli({u"odds-fill"_s, path(u"240106.doc"_s), u"--ini"_s, ini}).exitCode, 1);
    EXPECT_EQ(morvCli({u"odds-fill"_s, path(u"missing.bet"_s), u"--ini"_s, ini}).exitCode, 1);
}
