#include "accounts/VoteDates.h"
#include "accounts/DayLogFiles.h"

#include "VoteLogFolder.h"

#include <QFileInfo>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

using VoteDatesTest = VoteLogFolderTest;

TEST_F(VoteDatesTest, ListsEachDateOnceNewestFirst) {
    EXPECT_TRUE(VoteDates(patDir()).isEmpty());

    PatVoteIndex index;
    index.voteDates[0] = QDate(2024, 6, 1);
    index.voteDates[1] = QDate(2024, 6, 2);
    index.voteDates[2] = QDate(2024, 6, 1);
    index.voteDates[40] = QDate(2023, 12, 28);
    index.voteDates[99] = QDate(2024, 6, 2);
    writeVoteIndex(patDir(), index);
    EXPECT_EQ(VoteDates(patDir()),
              (QStringList{u"2024年06月02日"_s, u"2024年06月01日"_s, u"2023年12月28日"_s}));
}

TEST_F(VoteDatesTest, TheIndexNameMatchesWhateverItsCase) {
    PatVoteIndex index;
    index.voteDates[5] = QDate(2002, 1, 14);
    writeRecordFile(patDir() + u"LG-FILE.JRA"_s, voteIndexRecord(index));
    EXPECT_EQ(VoteDates(patDir()), QStringList{u"2002年01月14日"_s});
}

TEST_F(VoteDatesTest, DateTextsAndDaysConvert) {
    EXPECT_EQ(VoteDateDay(u"2002年01月14日"), QDate(2002, 1, 14));
    EXPECT_EQ(VoteDateText(QDate(2026, 12, 3)), u"2026年12月03日");
    for (const QString& text : {u"2002年1月14日"_s, u"20020114"_s, u"２００２年０１月１４日"_s,
                                u"2002年02月30日"_s, QString()})
        EXPECT_FALSE(VoteDateDay(text).isValid()) << text.toStdString();
}

TEST_F(VoteDatesTest, DayLogFilesGoByFileTimeEarliestFirst) {
    const QDate day(2024, 6, 2);
    const QString late = writeLog(0, PatVoteLog(), QDateTime(day, QTime(15, 0)));
    const QString early = writeLog(1, PatVoteLog(), QDateTime(day, QTime(10, 0)));
    const QString before = writeLog(5, PatVoteLog(), QDateTime(day.addDays(-1), QTime(23, 59)));
    const QString odd = writeVoteLogAt(patDir(), 7, PatVoteLog(), QDateTime(day, QTime(12, 0)));
    const QString renamed = patDir() + u"lg-07.JRA"_s;
    ASSERT_TRUE(QFile::rename(odd, renamed));
    // Not a vote log: the number has a letter.
    writeVoteLogAt(patDir(), 8, PatVoteLog(), QDateTime(day, QTime(9, 0)));
    ASSERT_TRUE(QFile::rename(patDir() + u"Lg-08.jra"_s, patDir() + u"Lg-0x.jra"_s));

    EXPECT_EQ(DayLogFiles(patDir(), day), (QStringList{early, renamed, late}));
    EXPECT_EQ(DayLogFiles(patDir(), day.addDays(-1)), QStringList{before});
    EXPECT_TRUE(DayLogFiles(patDir(), day.addDays(1)).isEmpty());
    EXPECT_TRUE(DayLogFiles(patDir(), QDate()).isEmpty());
    EXPECT_TRUE(DayLogFiles(patDir() + u"none/"_s, day).isEmpty());
}

} // namespace
