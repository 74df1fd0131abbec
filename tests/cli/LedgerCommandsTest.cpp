#include "CliRun.h"
#include "sending/SendingLedgerRecord.h"
#include "TokyoVoteDay.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

const QDate kMeetingDay = kTokyoVoteDay;

// The 東京 vote day with two submissions: one of the meeting day with a refused bet, one of the
// day before.
class LedgerCommands : public TokyoVoteDay {
  protected:
    void SetUp() override {
        TokyoVoteDay::SetUp();

        PatVoteLog log;
        log.time = QDateTime(kMeetingDay, QTime(10, 35));
        log.receipt = 12;
        log.acceptance = u"00000345"_s;
        log.bets = {voteOn(11, 1, 7, 0, 10), voteOn(11, 4, 5, 12, 3, 31)};
        writeVoteLogAt(patDir(), 0, log, QDateTime(kMeetingDay, QTime(10, 36)));
        PatVoteLog before;
        before.time = QDateTime(kMeetingDay.addDays(-1), QTime(15, 0));
        before.receipt = 3;
        before.acceptance = u"00000100"_s;
        before.bets = {voteOn(3, 2, 4, 0, 5)};
        writeVoteLogAt(patDir(), 1, before, before.time);
    }

    QString db = dir.path() + u"/Morv.db"_s;
};

TEST_F(LedgerCommands, ImportPrintsWhatWasAddedAndNothingTheSecondTime) {
    const CliRun first = morvCli({u"ledger"_s, u"import"_s, u"--ini"_s, ini});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, (QStringList{u"added\t2024-06-02\t10:35\t0012\t00000345\t2\t1000"_s,
                                      u"added\t2024-06-01\t15:00\t0003\t00000100\t1\t500"_s,
                                      u"total\t2\t3\t1"_s}));
    EXPECT_TRUE(QFileInfo(db).isFile());

    const CliRun again = morvCli({u"ledger"_s, u"import"_s, u"--ini"_s, ini});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, QStringList{u"total\t0\t0\t0"_s});
}

TEST_F(LedgerCommands, ReportPrintsTheSumsOfTheKeyWithinTheDates) {
    ASSERT_EQ(morvCli({u"ledger"_s, u"import"_s, u"--ini"_s, ini}).exitCode, 0);
    const struct {
        QStringList options;
        QStringList rows;
    } cases[] = {
        {{u"--by"_s, u"day"_s},
         {u"2024-06-01\t500\t0\t-500\t0.0"_s, u"2024-06-02\t1000\t4500\t3500\t450.0"_s}},
        {{u"--by"_s, u"month"_s}, {u"2024-06\t1500\t4500\t3000\t300.0"_s}},
        {{u"--by"_s, u"venue"_s, u"--from"_s, u"2024-06-02"_s},
         {u"東京\t1000\t4500\t3500\t450.0"_s}},
        {{u"--by"_s, u"type"_s, u"--to"_s, u"20240601"_s}, {u"複勝\t500\t0\t-500\t0.0"_s}},
        {{u"--by"_s, u"type"_s},
         {u"単勝\t1000\t4500\t3500\t450.0"_s, u"複勝\t500\t0\t-500\t0.0"_s,
          u"馬連\t0\t0\t0\t0.0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const CliRun run =
            morvCli(QStringList{u"ledger"_s, u"report"_s, u"--ini"_s, ini} + c.options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.rows);
    }
}

TEST_F(LedgerCommands, ExportWritesTheBetsAsCsvBehindAByteOrderMark) {
    ASSERT_EQ(morvCli({u"ledger"_s, u"import"_s, u"--ini"_s, ini}).exitCode, 0);
    const QString csv = dir.path() + u"/bets.csv"_s;
    const CliRun run = morvCli({u"ledger"_s, u"export"_s, u"--ini"_s, ini, csv});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "date,time,receipt,"));
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(
        u"\r\n2024-06-02,10:35,0012,00000345,1,東京,11,単勝,07,1000,1,4500\r\n"_s));
}

TEST_F(LedgerCommands, ADamagedLedgerIsSetAsideAndToldAndTheCommandGoesOn) {
    writeRecordFile(db, QByteArray(4096, '\x5a'));
    const CliRun run = morvCli({u"ledger"_s, u"import"_s, u"--ini"_s, ini});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(u"set aside as "_s + db + u".damaged-"_s))
        << run.err.toStdString();
    EXPECT_EQ(run.out.last(), u"total\t2\t3\t1"_s);
    const QStringList aside = QDir(dir.path()).entryList({u"Morv.db.damaged-*"_s}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(dir.path() + u'/' + aside[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(4096, '\x5a'));
}

TEST_F(LedgerCommands, SendingsListsEachSendingFollowedByItsBets) {
    SendingResult sent;
    sent.outcome = SendingOutcome::Submitted;
    sent.betsTaken = 2;
    for (const auto& [race, outcome] :
         {std::pair{u"11"_s, BetOutcome::Bought}, std::pair{u"5"_s, BetOutcome::Refused}}) {
        BetReport report;
        report.row[ColMeeting] = u"東京２日"_s;
        report.row[ColRace] = race;
        report.row[ColType] = u"単勝"_s;
        report.row[ColFirst] = u"7"_s;
        report.row[ColAmount] = u"1000"_s;
        report.outcome = outcome;
        sent.reports.push_back(report);
    }
    QString error;
    ASSERT_TRUE(RecordSending(db, sent, SendingKind::Batch,
                              QDateTime(kMeetingDay, QTime(10, 34, 50)), error))
        << error.toStdString();

    const CliRun listed = morvCli({u"ledger"_s, u"sendings"_s, u"--ini"_s, ini});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_EQ(listed.out, (QStringList{u"sending\t2024-06-02 10:34:50\tbatch\tsubmitted\tok\t\t"_s,
                                       u"bet\tbought\t東京２日\t11\t単勝\t7\t\t1000"_s,
                                       u"bet\trefused\t東京２日\t5\t単勝\t7\t\t1000"_s}));
    EXPECT_EQ(morvCli({u"ledger"_s, u"sendings"_s, u"--ini"_s, ini, u"x"_s}).exitCode, 2);
}

TEST_F(LedgerCommands, BadUsageAndAMissingSettingsFile) {
    for (const QStringList& args :
         {QStringList{u"ledger"_s, u"import"_s},
          QStringList{u"ledger"_s, u"import"_s, u"--ini"_s, ini, u"x"_s},
          QStringList{u"ledger"_s, u"report"_s, u"--ini"_s, ini},
          QStringList{u"ledger"_s, u"report"_s, u"--ini"_s, ini, u"--by"_s, u"week"_s},
          QStringList{u"ledger"_s, u"report"_s, u"--ini"_s, ini, u"--by"_s, u"day"_s, u"--from"_s,
                      u"2024/06/01"_s},
          QStringList{u"ledger"_s, u"export"_s, u"--ini"_s, ini}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        EXPECT_EQ(morvCli(args).exitCode, 2);
    }
    const CliRun missing =
        morvCli({u"ledger"_s, u"import"_s, u"--ini"_s, dir.path() + u"/none.ini"_s});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + u"/Morv.db"_s));
}

} // namespace
