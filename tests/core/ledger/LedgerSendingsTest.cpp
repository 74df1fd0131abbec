#include "LedgerFolder.h"

#include "accounts/LedgerSendings.h"
#include "sending/SendingLedgerRecord.h"

#include <QSqlDatabase>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

BetReport report(const QString& race, const QString& type, const QString& first,
                 const QString& second, const QString& amount, BetOutcome outcome) {
    BetReport r;
    r.row[ColMeeting] = u"中山８日"_s;
    r.row[ColRace] = race;
    r.row[ColType] = type;
    r.row[ColFirst] = first;
    r.row[ColSecond] = second;
    r.row[ColAmount] = amount;
    r.outcome = outcome;
    return r;
}

// A ledger as the first version made it, holding one submission.
void writeVersion1Ledger(const QString& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"version1"_s);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& sql :
             {u"CREATE TABLE schema_version (version INTEGER NOT NULL)"_s,
              u"INSERT INTO schema_version VALUES (1)"_s,
              u"CREATE TABLE submissions (id INTEGER PRIMARY KEY, date TEXT NOT NULL,"
              " time TEXT NOT NULL, receipt TEXT NOT NULL, acceptance TEXT NOT NULL,"
              " total_yen INTEGER NOT NULL, balance_yen INTEGER NOT NULL,"
              " UNIQUE (date, time, receipt, acceptance))"_s,
              u"CREATE TABLE bets (id INTEGER PRIMARY KEY, submission_id INTEGER NOT NULL,"
              " number INTEGER NOT NULL, venue_code INTEGER NOT NULL, venue TEXT NOT NULL,"
              " race INTEGER NOT NULL, type_code INTEGER NOT NULL, type TEXT NOT NULL,"
              " combination TEXT NOT NULL, amount_yen INTEGER NOT NULL,"
              " accepted INTEGER NOT NULL, results_file TEXT NOT NULL DEFAULT '',"
              " payout_yen INTEGER, UNIQUE (submission_id, number))"_s,
              u"INSERT INTO submissions VALUES (1, '2024-06-02', '10:30', '0001', '00000007',"
              " 1000, 99000)"_s})
            ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(u"version1"_s);
}

} // namespace

TEST_F(LedgerFolderTest, ASendingIsKeptWithEveryBetAndItsOutcome) {
    SendingResult result;
    result.outcome = SendingOutcome::Submitted;
    result.betsTaken = 3;
    result.message = u"次の買目は購入されませんでした"_s;
    result.reports = {report(u" 5"_s, u"単勝"_s, u"1"_s, {}, u"100"_s, BetOutcome::Refused),
                      report(u"11"_s, u"馬連"_s, u"5"_s, u"12"_s, u"300"_s, BetOutcome::Bought),
                      report(u"3"_s, u"単勝"_s, u"4"_s, {}, u"100"_s, BetOutcome::Unconfirmed)};
    const QDateTime started(kLedgerMeetingDay, QTime(10, 29, 58));
    QString error;
    ASSERT_TRUE(RecordSending(ledgerPath(), result, SendingKind::Timer, started, error))
        << error.toStdString();
    // A sending that took and settled nothing is not kept.
    ASSERT_TRUE(RecordSending(ledgerPath(), SendingResult{}, SendingKind::One, started, error));

    Ledger ledger(ledgerPath());
    ASSERT_TRUE(ledger.open());
    std::vector<LedgerSending> kept;
    ASSERT_TRUE(ReadLedgerSendings(ledger, kept, error)) << error.toStdString();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].started, u"2024-06-02 10:29:58"_s);
    EXPECT_EQ(kept[0].kind, u"timer"_s);
    EXPECT_EQ(kept[0].outcome, u"submitted"_s);
    EXPECT_FALSE(kept[0].failed);
    EXPECT_EQ(kept[0].message, result.message);
    ASSERT_EQ(kept[0].bets.size(), 3u);
    const LedgerSendingBet& refused = kept[0].bets[0];
    EXPECT_EQ(refused.outcome + u'|' + refused.meeting + u'|' + refused.race + u'|' + refused.type +
                  u'|' + refused.first + u'|' + refused.second,
              u"refused|中山８日|5|単勝|1|"_s);
    EXPECT_EQ(kept[0].bets[1].second, u"12"_s);
    EXPECT_EQ(kept[0].bets[1].amountYen, 300);
    EXPECT_EQ(kept[0].bets[2].outcome, u"unconfirmed"_s);
}

TEST_F(LedgerFolderTest, ALedgerOfTheFirstVersionIsBroughtUpToDateKeepingWhatItHolds) {
    writeVersion1Ledger(ledgerPath());
    {
        Ledger ledger(ledgerPath());
        ASSERT_TRUE(ledger.open()) << ledger.error().toStdString();
        EXPECT_TRUE(ledger.setAsidePath().isEmpty()) << ledger.error().toStdString();
        EXPECT_EQ(scalar(ledger, u"SELECT version FROM schema_version"_s).toInt(),
                  kLedgerSchemaVersion);
        EXPECT_EQ(scalar(ledger, u"SELECT receipt FROM submissions"_s).toString(), u"0001"_s);
    }
    SendingResult result;
    result.betsTaken = 1;
    result.reports = {report(u"3"_s, u"単勝"_s, u"4"_s, {}, u"100"_s, BetOutcome::Bought)};
    QString error;
    ASSERT_TRUE(
        RecordSending(ledgerPath(), result, SendingKind::One, QDateTime::currentDateTime(), error))
        << error.toStdString();
    // Opened again, it is of the current version and is neither migrated nor set aside again.
    Ledger reopened(ledgerPath());
    ASSERT_TRUE(reopened.open());
    EXPECT_TRUE(reopened.setAsidePath().isEmpty());
    EXPECT_EQ(scalar(reopened, u"SELECT count(*) FROM sendings"_s).toInt(), 1);
    EXPECT_EQ(scalar(reopened, u"SELECT count(*) FROM submissions"_s).toInt(), 1);
}
