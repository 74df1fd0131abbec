#include "CliRun.h"
#include "TokyoVoteDay.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

const QDate kMeetingDay = kTokyoVoteDay;

// The 東京 vote day with one vote log of the day and the vote index.
class VoteCommands : public TokyoVoteDay {
  protected:
    void SetUp() override {
        TokyoVoteDay::SetUp();

        PatVoteLog log;
        log.time = QDateTime(kMeetingDay, QTime(10, 35));
        log.receipt = 12;
        log.acceptance = u"00000345"_s;
        log.bets = {voteOn(11, 1, 7, 0, 10), voteOn(11, 4, 5, 12, 3, 31)};
        log.totalUnits = 10;
        log.remainingUnits = 1234;
        log.remainingBets = 998;
        logPath = writeVoteLogAt(patDir(), 0, log, QDateTime(kMeetingDay, QTime(10, 36)));
        PatVoteIndex index;
        index.voteDates[0] = kMeetingDay;
        index.voteDates[1] = kMeetingDay.addDays(-1);
        writeVoteIndex(patDir(), index);
    }

    QString logPath;
};

TEST_F(VoteCommands, VoteLogPrintsTheHeadAndEveryBet) {
    const CliRun run = morvCli({u"vote-log"_s, logPath});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, (QStringList{
                           u"head\t2024年 06月 02日 10時 35分\t0012\t1000\t998\t123400\t00000345"_s,
                           u"bet\t1\t東京\t11\t単勝\t07\t1000\t○"_s,
                           u"bet\t2\t東京\t11\t馬連\t05-12\t300\t×"_s,
                       }));
}

TEST_F(VoteCommands, VoteLogOfAMissingOrDamagedFile) {
    const CliRun missing = morvCli({u"vote-log"_s, patDir() + u"Lg-42.jra"_s});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(u"no vote log"_s)) << missing.err.toStdString();
    EXPECT_EQ(morvCli({u"vote-log"_s}).exitCode, 2);

    PatVoteLog log;
    log.bets = {voteOn(11, 4, 5, 12, 3)};
    QByteArray bytes = voteLogRecord(log);
    bytes.replace(0, 4, "20x4");
    bytes.replace(22 + 13, 4, "ab12");
    writeRecordFile(patDir() + u"Lg-50.jra"_s, bytes.left(40));
    const CliRun damaged = morvCli({u"vote-log"_s, patDir() + u"Lg-50.jra"_s});
    ASSERT_EQ(damaged.exitCode, 0) << damaged.err.toStdString();
    ASSERT_EQ(damaged.out.size(), 2);
    EXPECT_TRUE(damaged.out[0].startsWith(u"head\t20x4年 06月 02日"_s))
        << damaged.out[0].toStdString();
    EXPECT_EQ(damaged.out[1], u"bet\t1\t東京\t11\t馬連\t05-12\t0\t"_s);
}

TEST_F(VoteCommands, VoteDatesListsTheIndexNewestFirst) {
    const CliRun run = morvCli({u"vote-dates"_s, u"--ini"_s, ini});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, (QStringList{u"2024年06月02日"_s, u"2024年06月01日"_s}));
}

TEST_F(VoteCommands, HistoryOfADateInEitherForm) {
    const CliRun listed = morvCli({u"history"_s, u"--ini"_s, ini, u"2024年06月02日"_s});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_EQ(listed.out.at(0), QString(58, u'='));
    EXPECT_EQ(listed.out.at(1), u" 2024年 06月 02日 10時 35分 受付番号0012(00000345)");
    EXPECT_EQ(listed.out.at(3),
              u"  1 東京 11R 単勝    07        4.5        1,000 ○ 的中     450円");
    EXPECT_FALSE(listed.out.join(u'\n').contains(u'\r'));
    EXPECT_EQ(morvCli({u"history"_s, u"--ini"_s, ini, u"20240602"_s}).out, listed.out);
}

TEST_F(VoteCommands, HistoryAndDatesRefuseWhatIsMissing) {
    const CliRun none = morvCli({u"history"_s, u"--ini"_s, ini, u"20240603"_s});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, QStringList{u"投票履歴ファイルが見つかりませんでした"_s});
    EXPECT_TRUE(none.err.contains(u"no vote log of 2024年06月03日"_s)) << none.err.toStdString();

    for (const QStringList& args :
         {QStringList{u"history"_s, u"--ini"_s, ini, u"2024-06-02"_s},
          QStringList{u"history"_s, u"--ini"_s, ini}, QStringList{u"vote-dates"_s},
          QStringList{u"vote-dates"_s, u"--ini"_s, ini, u"extra"_s}})
        EXPECT_EQ(morvCli(args).exitCode, 2) << args.join(u' ').toStdString();

    Settings settings;
    settings.PatDir = dir.path() + u"/none/"_s;
    ASSERT_TRUE(SaveSettings(settings, ini).ok);
    for (const QStringList& args : {QStringList{u"vote-dates"_s, u"--ini"_s, ini},
                                    QStringList{u"history"_s, u"--ini"_s, ini, u"20240602"_s}}) {
        const CliRun run = morvCli(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(u"no PAT folder"_s)) << run.err.toStdString();
    }
}

} // namespace
