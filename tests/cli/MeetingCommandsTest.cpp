#include "CliRun.h"
#include "PatFileWriter.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

CliRun meetings(const QStringList& args) {
    return morvCli(QStringList{u"meetings"_s} + args);
}

} // namespace

TEST(MeetingsCommand, PrintsOneLinePerMeetingAndTheAccountFigures) {
    QTemporaryDir dir;
    PatMeetingDay nakayama = meetingDay(u"中山", 8, 12, 16);
    nakayama.date = QDate(2024, 1, 7); // Sunday, sold on Saturday
    nakayama.saleWeekday = 7;
    nakayama.meetingNumber = 1;
    nakayama.race(1).status = 2;
    nakayama.race(12) = raceOnSale(9);
    nakayama.race(12).horseStatus = u"555555553"_s;
    PatMeetingDay kokura = meetingDay(u"小倉", 2, 10, 8);
    kokura.date = QDate(2024, 1, 6);
    kokura.meetingNumber = 12;
    kokura.bankBalance = 1234567;
    kokura.purchasable = 12345;
    writeMeetingInfo(dir.path(), u'a', nakayama);
    writeMeetingInfo(dir.path(), u'c', kokura);

    const CliRun run = meetings({dir.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList expected = {
        u"1\t中山８日\t6\t1\t8\t20240107\t2\t1\t211111111111\t"
        u"16,16,16,16,16,16,16,16,16,16,16,9\t1,1,1,1,1,1,1,1,1,1,1,2"_s,
        u"2\t小倉２日\tA\t2\t2\t20240106\t1\t0\t111111111100\t"
        u"8,8,8,8,8,8,8,8,8,8,0,0\t0,0,0,0,0,0,0,0,0,0,-1,-1"_s,
        u"bank\t1234567\tpurchasable\t12345"_s,
    };
    EXPECT_EQ(run.out, expected);
}

TEST(MeetingsCommand, EmptyFolderGivesOnlyTheAccountLine) {
    QTemporaryDir dir;
    const CliRun run = meetings({dir.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringList{u"bank\t0\tpurchasable\t0"_s});
}

TEST(MeetingsCommand, AFolderThatCannotBeReadSaysWhy) {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"file"_s);
    writeDataFile(dir.path(), u"file"_s, "x");
    const CliRun run = meetings({file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(file + u": is not a folder"_s)) << run.err.toStdString();
}

TEST(MeetingsCommand, APipeInPlaceOfAMeetingFileLeaksNoWarning) {
    QTemporaryDir dir;
    writeMeetingInfo(dir.path(), u'b', meetingDay(u"阪神", 4));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(u"Uy-a.jra"_s)).constData(), 0600), 0);
    const CliRun run = meetings({dir.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.size(), 2);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(MeetingsCommand, MissingFolderOrArgumentFails) {
    QTemporaryDir dir;
    const CliRun missing = meetings({dir.filePath(u"nowhere"_s)});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains(u"nowhere"_s)) << missing.err.toStdString();
    EXPECT_EQ(meetings({}).exitCode, 2);
}
