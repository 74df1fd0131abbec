#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "BetFileWriter.h"
#include "CliRun.h"
#include "PatFileWriter.h"
#include "PatVoteLogWriter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

const QString kNumber = u"12345678"_s;
const QString kPin = u"9876"_s;

// A terminal folder with 東京 day 8 (race 1 closed), a settings file naming it, and a bet file
// of two bets there and one at a meeting the terminal does not sell.
class SendingCommands : public ::testing::Test {
  protected:
    SendingCommands() {
        QDir(dir.path()).mkdir(u"pat"_s);
        PatMeetingDay tokyo = meetingDay(u"東京", 8);
        tokyo.race(1).status = 2;
        writeMeetingInfo(patDir, u'a', tokyo);
        Settings settings;
        settings.PatDir = patDir;
        settings.PatNum = kNumber;
        settings.PassWord = kPin;
        settings.WaitC = 1;
        EXPECT_TRUE(SaveSettings(settings, ini).ok);
    }

    CliRun run(const QString& command, const QStringList& options = {}) {
        return morvCli(QStringList{command, betFile, u"--ini"_s, ini} + options);
    }

    // The printed lines from the first that starts with `prefix`.
    static QStringList from(const QStringList& lines, const QString& prefix) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(prefix))
                return lines.mid(i);
        return {};
    }

    QTemporaryDir dir;
    QString patDir = dir.filePath(u"pat/"_s);
    QString ini = dir.filePath(u"Morv.ini"_s);
    QString betFile =
        writeBetFile(dir.filePath(u"240106.bet"_s),
                     {u"東京 5回 8日"_s, u"11R 馬連 3-5 2.0 1000"_s, u"12R 単勝 7 4.0 500"_s,
                      u"中山 1回 2日"_s, u"1R 単勝 1 100"_s});
};

} // namespace

TEST_F(SendingCommands, CheckMarksTheRowsAgainstTheMeetingTable) {
    const CliRun checked = run(u"check"_s);
    ASSERT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    EXPECT_EQ(checked.out, QStringList({u"東京８日\t11\t馬連\t3\t5\t2.0\t1000\t○\t16\t"_s,
                                        u"東京８日\t12\t単勝\t7\t\t4.0\t500\t○\t16\t"_s,
                                        u"中山２日\t1\t単勝\t1\t\t\t100\t×\t\t"_s}));

    EXPECT_EQ(morvCli({u"check"_s, betFile}).exitCode, 2);
    EXPECT_EQ(morvCli({u"check"_s, betFile, u"--ini"_s, dir.filePath(u"none.ini"_s)}).exitCode, 1);
}

TEST_F(SendingCommands, KeysPrintsEveryActionOfAForcedVoteAndTheRowsLeft) {
    const CliRun keys = run(u"keys"_s);
    ASSERT_EQ(keys.exitCode, 0) << keys.err.toStdString();

    EXPECT_EQ(keys.out.first(), u"wait\t50"_s);
    EXPECT_TRUE(keys.out.contains(u"start\t"_s + patDir + u"PAT98.exe"_s));
    // The log-in types the number and the PIN, shown only as asterisks.
    EXPECT_TRUE(keys.out.contains(u"send\t********"_s));
    EXPECT_TRUE(keys.out.contains(u"send\t****"_s));
    for (const QString& line : keys.out) {
        EXPECT_FALSE(line.contains(kNumber)) << line.toStdString();
        EXPECT_FALSE(line.contains(kPin)) << line.toStdString();
    }
    // Race 11 is the tenth on sale; the total is 1500 yen; every bet left the list.
    const QStringList sending = from(keys.out, u"front\t投票"_s);
    ASSERT_GE(sending.size(), 4);
    EXPECT_EQ(sending.mid(0, 4), QStringList({u"front\t投票"_s, u"wait\t100"_s,
                                              u"send\t{DOWN 0}{TAB}"_s, u"send\t{DOWN 9}{TAB}"_s}));
    EXPECT_TRUE(sending.contains(u"send\t1500"_s));
    EXPECT_EQ(sending.mid(sending.size() - 6),
              QStringList({u"wait\t100"_s, u"front\t投票結果"_s, u"send\t{ENTER}"_s, u"wait\t200"_s,
                           u"front\t投票"_s, u"send\t{UP 0}"_s}));
}

TEST_F(SendingCommands, KeysOfAVoteAndOfTestMode) {
    const CliRun vote = run(u"keys"_s, {u"--mode"_s, u"0"_s});
    ASSERT_EQ(vote.exitCode, 0) << vote.err.toStdString();
    EXPECT_FALSE(vote.out.contains(u"send\t{RIGHT}{ENTER}"_s));
    EXPECT_EQ(vote.out.last(), u"wait\t100"_s); // the typed bets left the list

    const CliRun test = run(u"keys"_s, {u"--test-mode"_s});
    ASSERT_EQ(test.exitCode, 0) << test.err.toStdString();
    EXPECT_EQ(from(test.out, u"send\t{ENTER}{RIGHT}"_s),
              QStringList({u"send\t{ENTER}{RIGHT}"_s, u"wait\t1000"_s, u"send\t{ENTER 2}"_s,
                           u"wait\t200"_s, u"show\t正常に送出されたか確認してください"_s,
                           u"東京８日\t11\t馬連\t3\t5\t2.0\t1000\t○\t16\t"_s,
                           u"東京８日\t12\t単勝\t7\t\t4.0\t500\t○\t16\t"_s,
                           u"中山２日\t1\t単勝\t1\t\t\t100\t×\t\t"_s}));

    EXPECT_EQ(run(u"keys"_s, {u"--mode"_s, u"2"_s}).exitCode, 2);
    EXPECT_EQ(morvCli({u"keys"_s, betFile}).exitCode, 2);
}

TEST_F(SendingCommands, CheckAndKeysReportBetsBoughtTodayAndTheCapsAsTheWindowDoes) {
    PatVoteLog bought;
    bought.time = QDateTime(QDate::currentDate(), QTime(9, 30));
    bought.bets = {{.race = 11, .type = 4, .first = 3, .second = 5, .units = 10}};
    writeVoteLog(patDir, 0, bought);

    const CliRun checked = run(u"check"_s);
    ASSERT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    EXPECT_EQ(checked.out.value(0), u"東京８日\t11\t馬連\t3\t5\t2.0\t1000\t済\t16\t"_s);
    EXPECT_TRUE(checked.err.contains(u"本日購入済みの買目は送出しません（1行目）"_s))
        << checked.err.toStdString();

    const CliRun keys = run(u"keys"_s);
    ASSERT_EQ(keys.exitCode, 0) << keys.err.toStdString();
    EXPECT_TRUE(
        keys.out.contains(u"ask\t次の買目は本日すでに購入済みです。もう一度購入しますか？"_s));
    EXPECT_FALSE(keys.out.contains(u"send\t10"_s)); // the 1000 yen of the bet bought
    EXPECT_TRUE(keys.out.contains(u"東京８日\t11\t馬連\t3\t5\t2.0\t1000\t済\t16\t"_s));

    // 1000 yen bought today and 500 to send: one yen over a day's cap of 1499.
    Settings settings;
    ASSERT_TRUE(LoadSettings(settings, ini).ok);
    settings.DayCap = 1499;
    ASSERT_TRUE(SaveSettings(settings, ini).ok);
    const QString dayCap = u"1日の購入の上限額を超えるため、送出しません。"_s;
    const CliRun capped = run(u"check"_s);
    EXPECT_TRUE(capped.err.contains(dayCap)) << capped.err.toStdString();
    const CliRun refused = run(u"keys"_s);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.contains(u"show\t"_s + dayCap))
        << refused.out.join(u'\n').toStdString();
    EXPECT_FALSE(refused.out.contains(u"send\t5"_s));
}
