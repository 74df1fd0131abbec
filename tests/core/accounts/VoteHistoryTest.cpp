#include "accounts/VoteHistory.h"
#include "accounts/BankBlock.h"

#include "VoteLogFolder.h"

#include "pat/MeetingInfo.h"
#include "PlausibleRace.h"

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

const QDate kMeetingDay(2024, 6, 2);

QString blanks(int count) {
    return QString(count, u' ');
}

QString rule(QChar c) {
    return QString(58, c);
}

QString crlfLines(const QStringList& lines) {
    return lines.join(u"\r\n"_s);
}

// The meeting day 東京 (3回 2日) of 2024-06-02 with race 11 run (its result: 7, 3, 5) and race 10
// still to run, and the bank figures of the meeting information.
class VoteHistoryTest : public VoteLogFolderTest {
  protected:
    void SetUp() override {
        VoteLogFolderTest::SetUp();
        PatMeetingDay day = meetingDay(u"東京", 2);
        day.date = kMeetingDay;
        day.meetingNumber = 3;
        day.bankBalance = 123456;
        day.purchasable = 2000;
        writeMeetingInfo(patDir(), u'a', day);
        meetings = ReadMeetingInfo(patDir());
        ASSERT_EQ(meetings.meetings.size(), 1u);

        PatRace race11 = plausibleRace(12);
        race11.date = kMeetingDay;
        race11.runner(7).win = u"4.5"_s;
        race11.runner(3).placeLow = u"2.1"_s;
        race11.pair(5, 12).quinella = u"12.3"_s;
        PatResult result;
        result.win = {{7, 0, 450}};
        result.place = {{7, 0, 150}, {3, 0, 230}, {5, 0, 1230}};
        result.quinella = {{3, 7, 1230}};
        race11.result = result;
        writePatRaceFiles(oddsDir(), race11);

        PatRace race10 = plausibleRace(12, 1);
        race10.date = kMeetingDay;
        race10.race = 10;
        race10.pair(5, 12).quinella = u"45.6"_s;
        writePatRaceFiles(oddsDir(), race10);
    }

    QString history(const QString& date) const {
        return VoteHistory({patDir(), oddsDir(), meetings}, date);
    }

    // Two submissions of the meeting day, written in the other order of their numbers.
    void writeMeetingDaySubmissions() const {
        PatVoteLog first;
        first.time = QDateTime(kMeetingDay, QTime(9, 58));
        first.receipt = 12;
        first.acceptance = u"00000345"_s;
        first.bets = {voteOn(11, 1, 7, 0, 10), voteOn(11, 4, 5, 12, 3), voteOn(11, 2, 4, 0, 2, 31)};
        first.totalUnits = 13; // the terminal charged the accepted bets only
        first.remainingUnits = 1000;
        first.remainingBets = 997;
        writeLog(1, first, QDateTime(kMeetingDay, QTime(10, 0)));

        PatVoteLog second;
        second.time = QDateTime(kMeetingDay, QTime(10, 40));
        second.receipt = 13;
        second.acceptance = u"00000346"_s;
        second.bets = {voteOn(11, 2, 3, 0, 5), voteOn(10, 4, 5, 12, 2)};
        second.remainingUnits = 993;
        second.remainingBets = 995;
        writeLog(0, second, QDateTime(kMeetingDay, QTime(11, 0)));
    }

    MeetingTable meetings;
};

TEST_F(VoteHistoryTest, TheMeetingDayListsAcceptedBetsWithOddsHitsAndTheBankBlock) {
    writeMeetingDaySubmissions();
    const QString expected = crlfLines({
        QString(),
        rule(u'='),
        u" 2024年 06月 02日 09時 58分 受付番号0012(00000345)"_s,
        rule(u'='),
        u"  1 東京 11R 単勝    07"_s + blanks(8) + u"4.5"_s + blanks(8) +
            u"1,000 ○ 的中     450円"_s,
        u"  2 東京 11R 馬連 05-12"_s + blanks(7) + u"12.3"_s + blanks(10) + u"300 ○ "_s,
        rule(u'-'),
        u"小計     1,300円    払戻     4,500円    残高    104,500円"_s,
        QString(),
        rule(u'='),
        u" 2024年 06月 02日 10時 40分 受付番号0013(00000346)"_s,
        rule(u'='),
        u"  1 東京 11R 複勝    03"_s + blanks(8) + u"2.1"_s + blanks(10) +
            u"500 ○ 的中     230円"_s,
        u"  2 東京 10R 馬連 05-12"_s + blanks(7) + u"45.6"_s + blanks(10) + u"200 ○ "_s,
        rule(u'-'),
        u"小計       700円    払戻     1,150円    残高    100,450円"_s,
        QString(),
        rule(u'･'),
        u"購入     2,000円    回収     5,650円    収支      3,650円"_s,
        u"BET残高    995枚    収支計算残高"_s + blanks(16) + u"104,950円"_s,
        rule(u'-'),
        u"銀行口座高"_s + blanks(35) + u"   123,456円"_s,
        u"購入可能額"_s + blanks(35) + u"   200,000円"_s,
        u"前日収支高"_s + blanks(35) + u"    76,600円"_s,
        u"総合収支高"_s + blanks(35) + u"    80,250円"_s,
        rule(u'･'),
    });
    const QString text = history(u"2024年06月02日"_s);
    EXPECT_EQ(text, expected) << text.toStdString();
}

TEST_F(VoteHistoryTest, AnotherDayListsRefusedBetsWithoutOddsOrBankBlock) {
    PatVoteLog log;
    log.time = QDateTime(kMeetingDay.addDays(-1), QTime(14, 5));
    log.receipt = 7;
    log.acceptance = u"00000099"_s;
    log.bets = {voteOn(11, 1, 7, 0, 10), voteOn(11, 2, 4, 0, 2, 11)};
    log.totalUnits = 10;
    log.remainingUnits = 500;
    log.remainingBets = 998;
    writeLog(3, log, QDateTime(kMeetingDay.addDays(-1), QTime(14, 6)));
    const QString expected = crlfLines({
        QString(),
        rule(u'='),
        u" 2024年 06月 01日 14時 05分 受付番号0007(00000099)"_s,
        rule(u'='),
        u"  1 東京 11R 単勝    07"_s + blanks(18) + u"1,000 ○"_s,
        u"  2 東京 11R 複勝    04"_s + blanks(20) + u"200 ×"_s,
        rule(u'-'),
        u"小計     1,000円"_s + blanks(25) + u"残高     50,000円"_s,
        QString(),
        rule(u'･'),
        u"購入     1,000円    回収         0円    収支"_s + blanks(11) + u"0円"_s,
        u"BET残高    998枚    収支計算残高"_s + blanks(17) + u"50,000円"_s,
        QString(),
        rule(u'･'),
    });
    const QString text = history(u"2024年06月01日"_s);
    EXPECT_EQ(text, expected) << text.toStdString();
}

TEST_F(VoteHistoryTest, ADayWithoutVoteLogsGivesTheMessage) {
    writeMeetingDaySubmissions();
    for (const QString& date : {u"2024年06月03日"_s, u"2024/06/02"_s, QString()})
        EXPECT_EQ(history(date), u"投票履歴ファイルが見つかりませんでした") << date.toStdString();
}

TEST_F(VoteHistoryTest, ABetOnNoMeetingDayOfTheTableHasNoOddsAndNoHit) {
    PatVoteBet kyoto = voteOn(11, 1, 7, 0, 10);
    kyoto.venue = 8;
    PatVoteLog log;
    log.time = QDateTime(kMeetingDay, QTime(9, 0));
    log.bets = {voteOn(11, 1, 7, 0, 10), kyoto};
    log.remainingUnits = 100;
    writeLog(0, log, QDateTime(kMeetingDay, QTime(9, 1)));
    const QString text = history(u"2024年06月02日"_s);
    EXPECT_TRUE(text.contains(u"  2 京都 11R 単勝    07 "_s + blanks(4) + u"    1,000 ○ \r\n"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"払戻     4,500円"_s)) << text.toStdString();
}

TEST_F(VoteHistoryTest, SubmissionsOfTheMeetingDayAndAnotherDayMix) {
    writeMeetingDaySubmissions();
    // A submission of the day before saved on the meeting day: listed without odds, and the day's
    // figures go by the last submission, which is the meeting day's.
    PatVoteLog earlier;
    earlier.time = QDateTime(kMeetingDay.addDays(-1), QTime(20, 0));
    earlier.bets = {voteOn(11, 1, 7, 0, 1)};
    earlier.remainingUnits = 1013;
    writeLog(9, earlier, QDateTime(kMeetingDay, QTime(0, 5)));
    const QString text = history(u"2024年06月02日"_s);
    EXPECT_TRUE(text.startsWith(u"\r\n"_s + rule(u'=') + u"\r\n 2024年 06月 01日 20時 00分"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"購入     2,100円    回収     5,650円    収支      3,550円"_s))
        << text.toStdString();
    // The start balance is that before the first submission: 101,400 + 5,650 - 2,100.
    EXPECT_TRUE(text.contains(u"収支計算残高"_s + blanks(16) + u"104,950円"_s))
        << text.toStdString();
}

TEST(BankBlock, FiguresOfTheMeetingInformation) {
    struct Case {
        qint64 bank, purchasable, profit;
        QString previous, total;
    };
    for (const Case& c : {Case{0, 2000, 500, u"         0"_s, u"       500"_s},
                          Case{123456, 2000, 3650, u"    76,600"_s, u"    80,250"_s},
                          Case{123456, 1234, -800, u"         0"_s, u"      -800"_s}}) {
        MeetingTable meetings;
        meetings.bankBalance = c.bank;
        meetings.purchasable = c.purchasable;
        const QStringList lines = BankBlock(c.profit, meetings).split(u"\r\n"_s);
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], rule(u'-'));
        EXPECT_EQ(lines[3], u"前日収支高"_s + blanks(35) + c.previous + u'円') << c.bank;
        EXPECT_EQ(lines[4], u"総合収支高"_s + blanks(35) + c.total + u'円') << c.bank;
    }
}

} // namespace
