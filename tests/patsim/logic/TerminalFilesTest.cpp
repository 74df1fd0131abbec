#include "TerminalFiles.h"
#include "app/FixedRecord.h"
#include "PatSimTesting.h"
#include "PatVoteLogWriter.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::patsim;
using namespace morv::patsim::testing;

namespace {

class TerminalFilesTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    TerminalFiles files{dir.path()};
    std::vector<SaleMeeting> meetings = saleMeetings(
        scenarioOf({QStringLiteral("subscriber 12345678"), QStringLiteral("pin 1234"),
                    QStringLiteral("meeting 中山 5 8 today"), QStringLiteral("races 12")}),
        kRaceDay.date());

    void oldLog(int number, QDate date, int units, int bets) {
        test::PatVoteLog log;
        log.time = QDateTime(date, QTime(12, 0));
        log.bets.assign(size_t(bets), test::PatVoteBet{});
        log.totalUnits = units;
        test::writeVoteLog(dir.path(), number, log);
    }
};

TEST_F(TerminalFilesTest, AddsUpTheVoteLogsOfOneDay) {
    oldLog(0, kRaceDay.date().addDays(-1), 40, 3);
    oldLog(1, kRaceDay.date(), 12, 2);
    oldLog(2, kRaceDay.date(), 5, 1);
    const DaySpending spent = files.spending(kRaceDay.date());
    EXPECT_EQ(spent.units, 17);
    EXPECT_EQ(spent.bets, 3);
}

TEST_F(TerminalFilesTest, NumbersVoteLogsOnAndIndexesTheirDates) {
    oldLog(7, kRaceDay.date().addDays(-7), 1, 1);
    const std::vector<Bet> bets = {{0, 3, 1, 4, 0, 2}};
    EXPECT_EQ(files.writeVoteLog(meetings, bets, {true}, kRaceDay, 998, 90), u"Lg-08.jra");

    const std::optional<FixedRecord> index =
        readRecord(dir.filePath(QStringLiteral("Lg-file.jra")), 2623);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->text(0, 8), u"20240602");
    EXPECT_EQ(index->text(23 + 26 * 7 + 8, 8), u"20240526");
    EXPECT_EQ(index->text(23 + 26 * 8 + 8, 8), u"20240602");
    EXPECT_EQ(index->text(23 + 26 * 9 + 8, 8).trimmed(), u"");
}

TEST_F(TerminalFilesTest, TheLogAfterNinetyNineIsZero) {
    oldLog(99, kRaceDay.date(), 1, 1);
    EXPECT_EQ(files.writeVoteLog(meetings, {{0, 3, 1, 4, 0, 2}}, {true}, kRaceDay, 998, 90),
              u"Lg-00.jra");
}

} // namespace
