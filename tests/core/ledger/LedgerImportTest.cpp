#include "LedgerFolder.h"

#include "accounts/LedgerPurchases.h"
#include "accounts/LedgerReport.h"

#include <map>
#include <QDirIterator>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// Every file of `folder` with its bytes and time stamp.
std::map<QString, std::pair<QByteArray, QDateTime>> snapshot(const QString& folder) {
    std::map<QString, std::pair<QByteArray, QDateTime>> files;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files[path] = {file.readAll(), it.fileInfo().lastModified()};
    }
    return files;
}

TEST_F(LedgerFolderTest, ImportingTheSameLogsAgainAddsNothingAndChangesNoFileOfTheTerminal) {
    writeRace(11, 7, 450);
    writeLog(0,
             submission(QDateTime(kLedgerMeetingDay, QTime(10, 30)), 12,
                        {voteOn(11, 1, 7, 0, 10), voteOn(11, 4, 5, 12, 3)}),
             QDateTime(kLedgerMeetingDay, QTime(10, 31)));
    writeLog(1,
             submission(QDateTime(kLedgerMeetingDay, QTime(11, 5)), 13, {voteOn(11, 5, 1, 2, 2)}),
             QDateTime(kLedgerMeetingDay, QTime(11, 6)));
    const auto pat = snapshot(patDir());
    const auto odds = snapshot(oddsDir());

    Ledger ledger(ledgerPath());
    ASSERT_TRUE(ledger.open());
    const LedgerImportResult first = import(ledger);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    ASSERT_EQ(first.added.size(), 2u);
    EXPECT_EQ(first.added[0].date, u"2024-06-02"_s);
    EXPECT_EQ(first.added[0].time, u"10:30"_s);
    EXPECT_EQ(first.added[0].receipt, u"0012"_s);
    EXPECT_EQ(first.added[0].bets, 2);
    EXPECT_EQ(first.added[0].purchasesYen, 1300);
    EXPECT_EQ(first.added[1].purchasesYen, 200);
    EXPECT_EQ(first.payoutsFilled, 3);

    const LedgerImportResult again = import(ledger);
    ASSERT_TRUE(again.ok);
    EXPECT_TRUE(again.added.empty());
    EXPECT_EQ(again.payoutsFilled, 0);
    EXPECT_EQ(scalar(ledger, u"SELECT count(*) FROM submissions"_s).toInt(), 2);
    EXPECT_EQ(scalar(ledger, u"SELECT count(*) FROM bets"_s).toInt(), 3);
    EXPECT_EQ(snapshot(patDir()), pat);
    EXPECT_EQ(snapshot(oddsDir()), odds);
}

TEST_F(LedgerFolderTest, SubmissionsDifferingInOneKeyFieldAreEachKept) {
    const QDateTime time(kLedgerMeetingDay, QTime(10, 30));
    PatVoteLog base = submission(time, 1, {voteOn(11, 1, 7, 0, 1)});
    PatVoteLog otherReceipt = base;
    otherReceipt.receipt = 2;
    PatVoteLog otherAcceptance = base;
    otherAcceptance.acceptance = u"99999999"_s;
    PatVoteLog otherMinute = base;
    otherMinute.time = time.addSecs(60);
    int number = 0;
    for (const PatVoteLog& log : {base, otherReceipt, otherAcceptance, otherMinute, base})
        writeLog(number++, log, time);
    Ledger ledger(ledgerPath());
    ASSERT_TRUE(ledger.open());
    EXPECT_EQ(import(ledger).added.size(), 4u);
}

TEST_F(LedgerFolderTest, ARefusedBetIsRecordedButCountsInNoPurchase) {
    writeLog(0,
             submission(QDateTime(kLedgerMeetingDay, QTime(10, 30)), 1,
                        {voteOn(11, 1, 7, 0, 10), voteOn(11, 4, 5, 12, 3, 31)}),
             QDateTime(kLedgerMeetingDay, QTime(10, 31)));
    Ledger ledger(ledgerPath());
    ASSERT_TRUE(ledger.open());
    const LedgerImportResult result = import(ledger);
    ASSERT_EQ(result.added.size(), 1u);
    EXPECT_EQ(result.added[0].bets, 2);
    EXPECT_EQ(result.added[0].purchasesYen, 1000);
    EXPECT_EQ(scalar(ledger, u"SELECT accepted FROM bets WHERE type_code = 4"_s).toInt(), 0);
    EXPECT_EQ(scalar(ledger, u"SELECT amount_yen FROM bets WHERE type_code = 4"_s).toInt(), 300);

    std::vector<LedgerRow> rows;
    QString error;
    ASSERT_TRUE(LedgerSums(ledger, LedgerKey::Type, {}, {}, rows, error));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].key, u"馬連"_s);
    EXPECT_EQ(rows[1].purchases, 0);
}

TEST_F(LedgerFolderTest, PayoutsAppearOnceTheResultsFileIsThere) {
    writeRace(11); // no results yet
    writeLog(
        0,
        submission(QDateTime(kLedgerMeetingDay, QTime(10, 30)), 1,
                   {voteOn(11, 1, 7, 0, 10), voteOn(11, 1, 3, 0, 2), voteOn(11, 1, 7, 0, 4, 31)}),
        QDateTime(kLedgerMeetingDay, QTime(10, 31)));
    Ledger ledger(ledgerPath());
    ASSERT_TRUE(ledger.open());
    const LedgerImportResult before = import(ledger);
    ASSERT_TRUE(before.ok);
    EXPECT_EQ(before.payoutsFilled, 0);
    EXPECT_EQ(scalar(ledger, u"SELECT count(*) FROM bets WHERE payout_yen IS NULL"_s).toInt(), 3);

    writeRace(11, 7, 450);
    // The meeting table has moved on to another day: the bet still knows its results file.
    meetings = {};
    const LedgerImportResult after = import(ledger);
    ASSERT_TRUE(after.ok);
    EXPECT_TRUE(after.added.empty());
    EXPECT_EQ(after.payoutsFilled, 2);
    const auto payoutOf = [&](int number) {
        return scalar(ledger, u"SELECT payout_yen FROM bets WHERE number = %1"_s.arg(number));
    };
    EXPECT_EQ(payoutOf(1).toLongLong(), 4500);
    EXPECT_EQ(payoutOf(2).toLongLong(), 0);
    EXPECT_TRUE(payoutOf(3).isNull()); // refused: nothing to pay out

    EXPECT_EQ(import(ledger).payoutsFilled, 0);
}

TEST_F(LedgerFolderTest, ABetOnNoMeetingDayOfTheTableWaitsWithoutAPayout) {
    writeRace(11, 7, 450);
    // 中山 (6) is not in the table, nor is the day before the meeting day.
    writeLog(
        0, submission(QDateTime(kLedgerMeetingDay, QTime(10, 30)), 1, {voteAt(6, 11, 1, 7, 0, 10)}),
        QDateTime(kLedgerMeetingDay, QTime(10, 31)));
    writeLog(1,
             submission(QDateTime(kLedgerMeetingDay.addDays(-1), QTime(10, 30)), 1,
                        {voteOn(11, 1, 7, 0, 10)}),
             QDateTime(kLedgerMeetingDay.addDays(-1), QTime(10, 31)));
    Ledger ledger(ledgerPath());
    ASSERT_TRUE(ledger.open());
    const LedgerImportResult result = import(ledger);
    EXPECT_EQ(result.added.size(), 2u);
    EXPECT_EQ(result.payoutsFilled, 0);
}

TEST_F(LedgerFolderTest, AnAdvanceSaleBetFindsTheResultsOfItsMeetingDay) {
    // The table holds 東京 of the meeting day on advance sale, bought the day before.
    PatMeetingDay day = meetingDay(u"東京", 2);
    day.date = kLedgerMeetingDay;
    day.meetingNumber = 3;
    day.saleWeekday = 7; // Saturday, the day before
    writeMeetingInfo(patDir(), u'a', day);
    meetings = ReadMeetingInfo(patDir());
    writeRace(11, 7, 450);
    PatVoteBet bet = voteOn(11, 1, 7, 0, 10);
    bet.saleKind = 2;
    writeLog(0, submission(QDateTime(kLedgerMeetingDay.addDays(-1), QTime(20, 0)), 1, {bet}),
             QDateTime(kLedgerMeetingDay.addDays(-1), QTime(20, 1)));
    Ledger ledger(ledgerPath());
    ASSERT_TRUE(ledger.open());
    EXPECT_EQ(import(ledger).payoutsFilled, 1);
    EXPECT_EQ(scalar(ledger, u"SELECT payout_yen FROM bets"_s).toLongLong(), 4500);
}

} // namespace

TEST_F(LedgerFolderTest, TheBetsBoughtOnADayAreTheAcceptedBetsOfItsSubmissions) {
    const QDateTime morning(kLedgerMeetingDay, QTime(10, 30));
    writeLog(0,
             submission(morning, 1,
                        {voteOn(11, 1, 7, 0, 10), voteOn(11, 3, 3, 3, 2), voteOn(11, 4, 5, 12, 3),
                         voteOn(12, 5, 1, 2, 4, 31)}),
             morning);
    writeLog(1, submission(morning.addDays(-1), 2, {voteOn(10, 2, 4, 0, 1)}), morning);
    Ledger ledger(ledgerPath());
    ASSERT_TRUE(ledger.open());
    import(ledger);

    std::vector<BoughtBet> bets;
    QString error;
    ASSERT_TRUE(LedgerBetsBoughtOn(ledger, kLedgerMeetingDay, bets, error)) << error.toStdString();
    ASSERT_EQ(bets.size(), 3u);
    const auto fields = [](const BoughtBet& b) {
        return std::vector<qint64>{b.venue, b.race, b.type, b.first, b.second, b.amountYen};
    };
    EXPECT_EQ(fields(bets[0]), (std::vector<qint64>{5, 11, 1, 7, 0, 1000}));
    EXPECT_EQ(fields(bets[1]), (std::vector<qint64>{5, 11, 3, 3, 3, 200}));
    EXPECT_EQ(fields(bets[2]), (std::vector<qint64>{5, 11, 4, 5, 12, 300}));
    ASSERT_TRUE(LedgerBetsBoughtOn(ledger, kLedgerMeetingDay.addDays(1), bets, error));
    EXPECT_TRUE(bets.empty());
}
