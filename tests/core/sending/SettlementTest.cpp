// Settling typed bets from the terminal's vote logs, keeping those nobody can tell about, and
// what the list and the next sending make of them.
#include "app/Vocabulary.h"
#include "PatVoteLogWriter.h"
#include "sending/KaimeBet.h"
#include "sending/ListCheck.h"
#include "sending/PurchaseSettlement.h"
#include "sending/SendingMessages.h"
#include "SendingFixture.h"

using namespace morv;
using namespace morv::test;

namespace {

// 東京 (venue 5) race 11: a quinella 5-12 for 300 yen and a win on 3 for 100 yen.
const PurchaseKey kQuinella{5, 11, Umaren, 5, 12, 3};
const PurchaseKey kWin{5, 11, Tansho, 3, 0, 1};

PatVoteBet logged(const PurchaseKey& key, int resultCode = 1) {
    return {1, key.venue, key.race, key.type, key.first, key.second, key.units, resultCode};
}

PatVoteLog logOf(std::vector<PatVoteBet> bets) {
    PatVoteLog log;
    log.bets = std::move(bets);
    return log;
}

class SettlementTest : public SendingFixture {
  protected:
    // Both bets in the list, checked against a 東京 meeting of 16 runners a race.
    void twoBets() {
        writeMeeting(u'a', meetingDay(u"東京", 8));
        addBet(u"東京"_qs, 11, u"馬連"_qs, 5, 12, 300);
        addBet(u"東京"_qs, 11, u"単勝"_qs, 3, 0, 100);
    }

    UnconfirmedSubmission bothUnconfirmed(const VoteLogSnapshot& before) {
        return {QDateTime(QDate(2024, 5, 15), QTime(10, 0)),
                before,
                {{u"東京８日"_qs, 11, Umaren, 5, 12, kQuinella},
                 {u"東京８日"_qs, 11, Tansho, 3, 0, kWin}}};
    }

    QStringList marks() const { return column(ColCheck); }
};

TEST_F(SettlementTest, TheLogsWrittenSinceTheSubmissionTellWhatWasBought) {
    using S = PurchaseState;
    struct Case {
        const char* name;
        std::vector<PatVoteBet> before; // Lg-00 as it was before the submission
        std::optional<std::vector<PatVoteBet>> after00, after01;
        std::vector<S> expected;
    };
    const Case cases[] = {
        {"a new log holds both",
         {},
         std::nullopt,
         {{logged(kWin), logged(kQuinella)}},
         {S::Bought, S::Bought}},
        {"one not accepted",
         {},
         std::nullopt,
         {{logged(kQuinella), logged(kWin, 31)}},
         {S::Bought, S::Refused}},
        {"the log lacks one", {}, std::nullopt, {{logged(kQuinella)}}, {S::Bought, S::Missing}},
        {"no new log",
         {logged(kQuinella), logged(kWin)},
         std::nullopt,
         std::nullopt,
         {S::Unsettled, S::Unsettled}},
        {"a new log of other bets",
         {},
         std::nullopt,
         {{logged({5, 1, Tansho, 1, 0, 1})}},
         {S::Unsettled, S::Unsettled}},
        {"the old name written anew",
         {logged({5, 1, Tansho, 1, 0, 1})},
         {{logged(kQuinella), logged(kWin)}},
         std::nullopt,
         {S::Bought, S::Bought}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        if (!c.before.empty())
            writeVoteLog(folder.path(), 0, logOf(c.before));
        const VoteLogSnapshot snapshot = SnapshotVoteLogs(folder.path());
        if (c.after00)
            writeVoteLog(folder.path(), 0, logOf(*c.after00));
        if (c.after01)
            writeVoteLog(folder.path(), 1, logOf(*c.after01));

        EXPECT_EQ(SettlePurchases(folder.path(), snapshot, {kQuinella, kWin}), c.expected);
    }
}

TEST_F(SettlementTest, UnconfirmedBetsSurviveARestartAndStayMarkedThroughEveryCheck) {
    twoBets();
    const QString path = dir.filePath(kUnconfirmedBetsFileName);
    {
        UnconfirmedBets kept(path);
        ASSERT_TRUE(kept.add(bothUnconfirmed(SnapshotVoteLogs(settings.PatDir)), nullptr));
    }
    UnconfirmedBets reloaded(path);
    QString problem;
    ASSERT_TRUE(reloaded.load(QDate(2024, 5, 15), &problem)) << qPrintable(problem);

    CheckBetList(list, meetings, reloaded, settings.PatDir);
    EXPECT_EQ(marks(), (QStringList{kUnconfirmedMark, kUnconfirmedMark}));
    CheckBetList(list, meetings, reloaded, settings.PatDir);
    EXPECT_EQ(marks(), (QStringList{kUnconfirmedMark, kUnconfirmedMark}));

    // Two days on their races are over: nothing is guarded any more.
    UnconfirmedBets later(path);
    ASSERT_TRUE(later.load(QDate(2024, 5, 17), &problem));
    EXPECT_TRUE(later.isEmpty());
}

TEST_F(SettlementTest, AVoteLogWrittenLaterSettlesTheListAtTheNextCheck) {
    twoBets();
    unconfirmed.add(bothUnconfirmed(SnapshotVoteLogs(settings.PatDir)), nullptr);
    writeVoteLog(settings.PatDir, 0, logOf({logged(kQuinella), logged(kWin, 31)}));

    const ListCheckResult checked = CheckBetList(list, meetings, unconfirmed, settings.PatDir);

    ASSERT_EQ(checked.settled.size(), 2u);
    EXPECT_EQ(checked.settled[0].outcome, BetOutcome::Bought);
    EXPECT_EQ(checked.settled[1].outcome, BetOutcome::Refused);
    EXPECT_EQ(marks(), QStringList{u"×"_qs}); // the quinella was bought and left the list
    EXPECT_EQ(list.row(0)[ColType], u"単勝");
    EXPECT_TRUE(unconfirmed.isEmpty());
}

TEST_F(SettlementTest, UnconfirmedBetsAreSentOnlyWhenTheUserSaysSo) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        list.ClearBetList();
        unconfirmed = UnconfirmedBets();
        resend = ResendUnconfirmed::Ask;
        host.askedDefaultNo.clear();
        twoBets();
        unconfirmed.add(bothUnconfirmed(SnapshotVoteLogs(settings.PatDir)), nullptr);
        host.resendAnswer = yes;
        const int before = terminal.submissions();

        const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

        EXPECT_EQ(host.askedDefaultNo, QStringList{resendUnconfirmedQuestion(2)});
        EXPECT_EQ(terminal.submissions() - before, yes ? 1 : 0);
        EXPECT_EQ(result.outcome, yes ? SendingOutcome::Submitted : SendingOutcome::NothingToSend);
        EXPECT_EQ(unconfirmed.isEmpty(), yes);
        EXPECT_EQ(list.size(), yes ? 0 : 2);
    }
}

} // namespace

TEST(NotBoughtSummary, NamesEachRefusedAndEachMissingBet) {
    EXPECT_EQ(
        notBoughtBetsMessage({u"東京８日 11R 馬連 2-5 200円"_qs},
                             {u"東京８日 12R 単勝 3 100円"_qs}),
        u"ＰＡＴが受け付けなかった買目が2件あります（一覧の「×」）。これらは購入されていません\n"
        u"受付不可　東京８日 11R 馬連 2-5 200円\n"
        u"投票記録なし　東京８日 12R 単勝 3 100円");
}
