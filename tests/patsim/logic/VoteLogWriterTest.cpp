#include "app/FixedRecord.h"
#include "PatVoteLogWriter.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;

namespace {

TEST(VoteLogWriterTest, WritesEveryFieldOfAVoteLogAtItsPlace) {
    PatVoteLog log;
    log.time = QDateTime(QDate(2002, 1, 14), QTime(9, 5));
    log.receipt = 12;
    log.bets = {{1, 5, 11, 4, 5, 12, 3, 1}, {2, 10, 2, 2, 0, 7, 15, 31}};
    log.remainingBets = 480;
    log.remainingUnits = 123;
    log.acceptance = QStringLiteral("AB123456");
    const FixedRecord r(voteLogRecord(log), 1009);

    EXPECT_EQ(r.length(), 1009);
    EXPECT_EQ(r.text(0, 16), u"2002011409050012");
    EXPECT_EQ(r.text(16, 6), u"000002");
    EXPECT_EQ(r.text(22, 19), u"0011051140512000301");
    EXPECT_EQ(r.text(41, 19), u"0022100220007001531");
    EXPECT_EQ(r.text(60, 19 * 48), QString(19 * 48, u'0'));
    EXPECT_EQ(r.text(978, 6), u"000018");
    EXPECT_EQ(r.text(984, 3), u"480");
    EXPECT_EQ(r.text(987, 9), u"000000123");
    EXPECT_EQ(r.text(996, 8), u"AB123456");
    EXPECT_EQ(voteLogFileName(7), u"Lg-07.jra");
}

TEST(VoteLogWriterTest, WritesTheVoteDatesOfTheIndexAndLeavesEmptyEntriesBlank) {
    PatVoteIndex index;
    index.date = QDate(2002, 1, 20);
    index.voteDates[0] = QDate(2002, 1, 14);
    index.voteDates[99] = QDate(2001, 12, 28);
    const FixedRecord r(voteIndexRecord(index), 2623);

    EXPECT_EQ(r.length(), 2623);
    EXPECT_EQ(r.text(0, 8), u"20020120");
    EXPECT_EQ(r.text(23 + 8, 8), u"20020114");
    EXPECT_EQ(r.text(23 + 26 * 99 + 8, 8), u"20011228");
    EXPECT_EQ(r.trimmed(23 + 26, 26 * 98), u"");
}

} // namespace
