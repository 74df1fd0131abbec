#include "pat/PatDayFlags.h"
#include "PatFileWriter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;

TEST(PatDayFlagsTest, SeasonRunsFromAprilAndSundaysOfTheSeasonOpenEarly) {
    struct Case {
        QDate day;
        bool season;
        bool sundayEarly;
    };
    const Case cases[] = {
        {QDate(2024, 1, 7), false, false},  // a Sunday in January
        {QDate(2024, 3, 31), false, false}, // the last Sunday before the season
        {QDate(2024, 4, 1), true, false},   // a Monday
        {QDate(2024, 4, 6), true, false},   // a Saturday
        {QDate(2024, 4, 7), true, true},    // a Sunday
        {QDate(2024, 12, 29), true, true},  // the last Sunday of the year
        {QDate(2024, 12, 28), true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSeason(c.day), c.season) << c.day.toString().toStdString();
        EXPECT_EQ(isSundayEarly(isSeason(c.day), c.day), c.sundayEarly)
            << c.day.toString().toStdString();
    }
}

TEST(PatDayFlagsTest, SalesWindowIncludesBothEnds) {
    struct Case {
        QTime time;
        bool sundayEarly;
        bool open;
    };
    const Case cases[] = {
        {QTime(6, 59, 59), true, false}, {QTime(7, 0), true, true},
        {QTime(7, 30), false, false},    {QTime(8, 59, 59), false, false},
        {QTime(9, 0), false, true},      {QTime(17, 0), false, true},
        {QTime(17, 0), true, true},      {QTime(17, 0, 1), false, false},
        {QTime(23, 0), true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isInSalesWindow(QDateTime(QDate(2024, 6, 9), c.time), c.sundayEarly), c.open)
            << c.time.toString().toStdString() << (c.sundayEarly ? " early" : "");
    }
}

TEST(PatDayFlagsTest, MeetingInfoIsFreshWhenWrittenAfterTodaysOpening) {
    QTemporaryDir dir;
    const QString patDir = dir.path() + u'/';
    const QDate today(2024, 2, 11);
    const QDateTime now(today, QTime(10, 0));
    EXPECT_FALSE(isMeetingInfoFresh(patDir, now, false)); // no file

    // The first file by name counts, whatever the case of its letters.
    const QString first = writeMeetingInfo(patDir, u'a', meetingDay(u"中山", 8));
    const QString second = writeMeetingInfo(patDir, u'b', meetingDay(u"京都", 8));
    ASSERT_TRUE(QFile::rename(first, patDir + u"UY-A.JRA"_qs));
    struct Case {
        QDateTime written;
        bool season;
        bool fresh;
    };
    const Case cases[] = {
        {QDateTime(today, QTime(7, 0)), true, false}, // not later than 07:00
        {QDateTime(today, QTime(7, 0, 1)), true, true},
        {QDateTime(today, QTime(8, 30)), false, false},
        {QDateTime(today, QTime(9, 0, 1)), false, true},
        {QDateTime(today.addDays(-1), QTime(20, 0)), true, false},
    };
    QFile secondFile(second);
    ASSERT_TRUE(secondFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        secondFile.setFileTime(QDateTime(today, QTime(9, 30)), QFileDevice::FileModificationTime));
    for (const Case& c : cases) {
        QFile file(patDir + u"UY-A.JRA"_qs);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(c.written, QFileDevice::FileModificationTime));
        file.close();
        EXPECT_EQ(isMeetingInfoFresh(patDir, now, c.season), c.fresh)
            << c.written.toString().toStdString() << (c.season ? " season" : "");
    }
}
