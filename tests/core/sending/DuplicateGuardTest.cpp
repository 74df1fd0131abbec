// The duplicate guard: bets the ledger holds as bought today are marked "済" and asked about
// before any key is typed; a ledger that cannot tell stops the sending unless the user goes on.
#include "PatVoteLogWriter.h"
#include "SendingFixture.h"

#include "app/Vocabulary.h"
#include "sending/BetCheck.h"
#include "sending/DuplicateGuard.h"
#include "sending/KaimeBet.h"
#include "sending/SendingMessages.h"

#include <QDir>

using namespace morv;
using namespace morv::test;

namespace {

const QDate kToday(2024, 5, 15); // the scripted terminal's day
const QString kRegister = QStringLiteral("{TAB}{ENTER}{TAB}");

struct GuardCase {
    const char* name;
    BoughtBet bought; // 東京 is venue 5
    bool marked;      // the row 東京 11R 馬連 2-5 200円 gets "済"
};

class DuplicateGuardRule : public SendingFixture,
                           public ::testing::WithParamInterface<GuardCase> {};

TEST_P(DuplicateGuardRule, MarksOnlyTheSameBet) {
    writeMeeting(u'a', meetingDay(u"東京", 8));
    addBet(u"東京"_qs, 11, u"馬連"_qs, 2, 5, 200);
    Bet_Check(list, meetings);

    const std::vector<qsizetype> marked = MarkAlreadyBought(list, meetings, {GetParam().bought});

    EXPECT_EQ(marked.size(), GetParam().marked ? 1u : 0u);
    EXPECT_EQ(list.row(0)[ColCheck], GetParam().marked ? u"済" : u"○");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateGuardRule,
    ::testing::Values(GuardCase{"SameBet", {5, 11, Umaren, 2, 5, 200}, true},
                      GuardCase{"OtherAmount", {5, 11, Umaren, 2, 5, 9900}, true},
                      GuardCase{"PairInTheOtherOrder", {5, 11, Umaren, 5, 2, 200}, true},
                      GuardCase{"OtherVenue", {6, 11, Umaren, 2, 5, 200}, false},
                      GuardCase{"OtherRace", {5, 10, Umaren, 2, 5, 200}, false},
                      GuardCase{"OtherType", {5, 11, Wide, 2, 5, 200}, false},
                      GuardCase{"OtherPair", {5, 11, Umaren, 2, 6, 200}, false}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

TEST(DuplicateGuardRules, AWinBetIsNotThePlaceBetOnTheSameHorse) {
    EXPECT_TRUE(IsSameBet({5, 3, Tansho, 7, 0, 100}, {5, 3, Tansho, 7, 0, 500}));
    EXPECT_FALSE(IsSameBet({5, 3, Tansho, 7, 0, 100}, {5, 3, Fukusho, 7, 0, 100}));
    EXPECT_TRUE(IsSameBet({5, 3, Wakuren, 3, 3, 100}, {5, 3, Wakuren, 3, 3, 100}));
}

class DuplicateGuardTest : public SendingFixture {
  protected:
    // Three bets at 東京; the ledger will hold the second as bought today, and the first as
    // bought the day before.
    void SetUp() override {
        writeMeeting(u'a', meetingDay(u"東京", 8));
        addBet(u"東京"_qs, 10, u"単勝"_qs, 1, 0, 100);
        addBet(u"東京"_qs, 11, u"馬連"_qs, 2, 5, 200);
        addBet(u"東京"_qs, 12, u"複勝"_qs, 3, 0, 300);
        PatVoteLog today;
        today.time = QDateTime(kToday, QTime(9, 30));
        today.bets = {{.race = 11, .type = Umaren, .first = 2, .second = 5, .units = 5}};
        writeVoteLog(settings.PatDir, 0, today);
        PatVoteLog yesterday;
        yesterday.time = today.time.addDays(-1);
        yesterday.receipt = 2;
        yesterday.bets = {{.race = 10, .type = Tansho, .first = 1, .units = 1}};
        writeVoteLog(settings.PatDir, 1, yesterday);
    }

    qsizetype registered() const { return sentKeys().count(kRegister); }
};

const QString kQuestion =
    QStringLiteral("次の買目は本日すでに購入済みです。もう一度購入しますか？\n"
                   "東京８日 11R 馬連 2-5 200円");

TEST_F(DuplicateGuardTest, ABetBoughtTodayIsAskedAboutOnceAndKeptMarkedWhenTheAnswerIsNo) {
    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    // The sending checks the list again after the log-in; the answer holds.
    EXPECT_EQ(host.askedDefaultNo, QStringList{kQuestion});
    EXPECT_EQ(result.outcome, SendingOutcome::Submitted);
    EXPECT_EQ(registered(), 2);
    EXPECT_EQ(sentKeys().count(u"400"_qs), 1); // the total of the other two bets
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.row(0)[ColRace], u"11");
    EXPECT_EQ(list.row(0)[ColCheck], u"済");
    EXPECT_EQ(AlreadyBoughtNote(list), u"本日購入済みの買目は送出しません（1行目）");
}

TEST_F(DuplicateGuardTest, ABetBoughtTodayIsBoughtAgainWhenTheUserSaysSo) {
    host.resendAnswer = true;
    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(host.askedDefaultNo, QStringList{kQuestion});
    EXPECT_EQ(registered(), 3);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(DuplicateGuardTest, TestModeAsksTheSameAndTypesNothingOfTheSkippedBet) {
    testMode.on = true;
    Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(host.askedDefaultNo, QStringList{kQuestion});
    EXPECT_EQ(registered(), 2);
    EXPECT_EQ(list.row(1)[ColCheck], u"済");
}

TEST_F(DuplicateGuardTest, ALedgerThatCannotBeOpenedStopsTheSendingUnlessTheUserGoesOn) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Morv.db"))));

    const SendingResult refused = Bet_OutPut_Morv(context(), SendMode::ForcedVote);
    ASSERT_EQ(host.askedDefaultNo.size(), 1);
    EXPECT_TRUE(host.askedDefaultNo[0].endsWith(u"確かめずに送出しますか？"))
        << host.askedDefaultNo[0].toStdString();
    EXPECT_TRUE(refused.failed);
    EXPECT_EQ(refused.outcome, SendingOutcome::NothingTyped);
    EXPECT_TRUE(sentKeys().isEmpty());
    EXPECT_EQ(list.size(), 3);

    // Nobody is asked (the command line): told, and nothing is sent.
    host.askedDefaultNo.clear();
    guard = {BuyAgain::No, BuyAgain::No};
    EXPECT_TRUE(Bet_OutPut_Morv(context(), SendMode::ForcedVote).failed);
    EXPECT_TRUE(host.askedDefaultNo.isEmpty());
    ASSERT_EQ(host.told.size(), 1);
    EXPECT_TRUE(host.told[0].endsWith(u"送出しませんでした")) << host.told[0].toStdString();
    EXPECT_TRUE(sentKeys().isEmpty());

    // Going on unguarded sends every bet.
    guard = {BuyAgain::No, BuyAgain::Yes};
    Bet_OutPut_Morv(context(), SendMode::ForcedVote);
    EXPECT_EQ(registered(), 3);
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
