#include "bets/DayFiles.h"
#include "app/Settings.h"
#include "bets/BetFileWatch.h"
#include "pat/MeetingInfo.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace Qt::StringLiterals;

namespace {

MeetingTable meetingOn(const QString& year, const QString& month, const QString& day) {
    MeetingTable table;
    MeetingInfo meeting;
    meeting.year = year;
    meeting.month = month;
    meeting.day = day;
    table.meetings.push_back(meeting);
    return table;
}

} // namespace

TEST(DayFiles, AreNamedAfterTheFirstMeetingsDate) {
    EXPECT_EQ(dayFileDate(meetingOn(u"2024"_s, u"01"_s, u"07"_s)), u"240107"_s);
    EXPECT_EQ(dayFileDate(MeetingTable()), QString());

    EXPECT_EQ(dayFilePattern(BetFileFormat::Bet, u"240107"_s), u"240107*.bet"_s);
    EXPECT_EQ(dayFilePattern(BetFileFormat::Csv, u"240107"_s), u"240107*.csv"_s);
    EXPECT_EQ(dayFilePattern(BetFileFormat::Wars, u"240107"_s), u"*240107.txt"_s);
    EXPECT_EQ(dayFilePattern(BetFileFormat::Wars, QString()), u"*.txt"_s);
}

TEST(DayFiles, TheOpenDialogStartsInTheFormatsFolder) {
    Settings settings;
    settings.BetDir = u"/bets/"_s;
    settings.WarsDir = u"/wars/"_s;
    const BetFileDialogSetup csv = OpenBetFileDialog(BetFileFormat::Csv, u"240107"_s, settings);
    EXPECT_EQ(csv.title, u"ファイルを開く"_s);
    EXPECT_EQ(csv.folder, u"/bets/"_s);
    EXPECT_EQ(csv.filters, QStringList({u"当日ﾌｧｲﾙ (240107*.csv)"_s, u"全てのﾌｧｲﾙ (*.*)"_s}));
    const BetFileDialogSetup wars = OpenBetFileDialog(BetFileFormat::Wars, QString(), settings);
    EXPECT_EQ(wars.folder, u"/wars/"_s);
    EXPECT_EQ(wars.filters.first(), u"当日ﾌｧｲﾙ (*.txt)"_s);
}

class BetFolderWatch : public ::testing::Test {
  protected:
    // A file of the bet folder written at `minutes` after the start.
    void writeAt(const QString& name, int minutes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush(); // so that closing writes nothing more
        ASSERT_TRUE(file.setFileTime(start.addSecs(minutes * 60), QFile::FileModificationTime));
    }
    QStringList names(const QStringList& paths) const {
        QStringList result;
        for (const QString& p : paths)
            result.append(QFileInfo(p).fileName());
        return result;
    }

    QTemporaryDir dir;
    QDateTime start = QDateTime::currentDateTime().addDays(-1);
    BetFileWatch watch;
};

TEST_F(BetFolderWatch, ReadsTheDaysBetFilesWrittenSinceItLastLooked) {
    writeAt(u"24010701.bet"_s, -5); // before the start
    writeAt(u"24010702.BET"_s, 3);
    writeAt(u"24010703.bet"_s, 2); // listed after a newer file: passed over
    writeAt(u"24010704.bet"_s, 4);
    writeAt(u"24010801.bet"_s, 9); // another day
    writeAt(u"24010705.csv"_s, 9); // not a BET file
    watch.start(start);
    EXPECT_EQ(names(watch.takeNewFiles(dir.path(), u"240107"_s)),
              QStringList({u"24010702.BET"_s, u"24010704.bet"_s}));
    EXPECT_EQ(watch.lastSeen(), start.addSecs(4 * 60));
    EXPECT_EQ(watch.takeNewFiles(dir.path(), u"240107"_s), QStringList());

    writeAt(u"24010701.bet"_s, 6); // rewritten
    EXPECT_EQ(names(watch.takeNewFiles(dir.path(), u"240107"_s)), QStringList({u"24010701.bet"_s}));
    // With no meeting every BET file is the day's.
    EXPECT_EQ(names(watch.takeNewFiles(dir.path(), QString())), QStringList({u"24010801.bet"_s}));
}

TEST_F(BetFolderWatch, RestartingForgetsWhatWasSeenAndThePeriodFollowsWaitE) {
    writeAt(u"24010701.bet"_s, 3);
    watch.start(start.addSecs(5 * 60));
    EXPECT_EQ(watch.takeNewFiles(dir.path(), u"240107"_s), QStringList());
    watch.start(start);
    EXPECT_EQ(watch.takeNewFiles(dir.path(), u"240107"_s).size(), 1);

    EXPECT_EQ(BetFileWatch::periodMs(0), 100);
    EXPECT_EQ(BetFileWatch::periodMs(1), 100);
    EXPECT_EQ(BetFileWatch::periodMs(9), 900);
}

TEST(BetFolderWatchSettings, FollowsTheAutomaticReadAndItsPeriod) {
    struct Case {
        int16_t before, after;
        bool running;
        WatchChange change;
    };
    const Case cases[] = {
        {0, 1, false, WatchChange::Start}, {1, 0, true, WatchChange::Stop},
        {0, 0, false, WatchChange::Stop},  {1, 1, true, WatchChange::NewPeriod},
        {1, 1, false, WatchChange::None}, // held back by a reservation
    };
    for (const Case& c : cases)
        EXPECT_EQ(BetFileWatch::afterSettings(c.before, c.after, c.running), c.change)
            << c.before << " -> " << c.after << (c.running ? " running" : " stopped");
}
