#include "VotingScreen.h"
#include "app/Vocabulary.h"
#include "PatSimTesting.h"
#include "SaleMeeting.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::patsim;
using namespace morv::patsim::testing;

namespace {

// 中山: races 3 to 12 on sale with 16 runners, except race 7 (9 runners, horse 9 scratched) and
// race 9 (12 runners, horse 7 scratched, so frame 6 keeps one horse and needs a notice).
// 阪神: 11 races of 8 runners, all on sale.
const QStringList kScenario = {
    QStringLiteral("subscriber 12345678"),
    QStringLiteral("pin 1234"),
    QStringLiteral("meeting 中山 5 8 today"),
    QStringLiteral("races 12 16"),
    QStringLiteral("closed 1 2"),
    QStringLiteral("race 7 9"),
    QStringLiteral("horse 9 scratched"),
    QStringLiteral("race 9 12"),
    QStringLiteral("horse 7 scratched"),
    QStringLiteral("meeting 阪神 5 8 today"),
    QStringLiteral("races 11 8"),
};

class VotingScreenTest : public ::testing::Test {
  protected:
    std::vector<SaleMeeting> meetings = saleMeetings(scenarioOf(kScenario), kRaceDay.date());
    VotingScreen screen{meetings};
    QStringList refusals;
    std::vector<VotingScreen::Reply> replies;

    void type(const QString& notation) {
        for (const Key& key : keysOf(notation)) {
            replies.push_back(screen.press(key));
            if (const auto* refused = std::get_if<VotingScreen::Refused>(&replies.back()))
                refusals << notation + u' ' + refused->reason;
        }
    }
    void typeAll(const QStringList& scripts) {
        for (const QString& script : scripts)
            type(script);
    }
    template <typename Reply> bool lastReplyIs() const {
        return !replies.empty() && std::holds_alternative<Reply>(replies.back());
    }
};

Bet bet(int meeting, int race, int type, int first, int second, int units) {
    return Bet{meeting, race, type, first, second, units};
}

// The bets of one sending: meetings, races and types change back and forth, numbers sit on both
// rows of the pad, a bracket bet takes a frame twice and one confirms a scratched-frame notice,
// and the amounts differ, so every bet after the first clears the amount carried over.
const std::vector<std::pair<SentBet, Bet>> kSending = {
    {{1, 2, 5, QStringLiteral("馬連"), 5, 12, 3}, bet(0, 5, Umaren, 5, 12, 3)},
    {{1, 2, 3, QStringLiteral("単勝"), 10, 0, 1}, bet(0, 3, Tansho, 10, 0, 1)},
    {{1, 2, 3, QStringLiteral("枠連"), 3, 3, 2}, bet(0, 3, Wakuren, 3, 3, 2)},
    {{1, 2, 9, QStringLiteral("枠連"), 2, 6, 12, 12, QStringLiteral("○×")},
     bet(0, 9, Wakuren, 2, 6, 12)},
    {{1, 2, 9, QStringLiteral("ﾜｲﾄﾞ"), 11, 12, 5, 12}, bet(0, 9, Wide, 11, 12, 5)},
    {{1, 2, 10, QStringLiteral("複勝"), 4, 0, 5}, bet(0, 10, Fukusho, 4, 0, 5)},
    {{2, 0, 4, QStringLiteral("複勝"), 7, 0, 10, 8}, bet(1, 4, Fukusho, 7, 0, 10)},
    {{2, 0, 2, QStringLiteral("枠連"), 1, 8, 1, 8}, bet(1, 2, Wakuren, 1, 8, 1)},
    {{2, 0, 2, QStringLiteral("単勝"), 8, 0, 1, 8}, bet(1, 2, Tansho, 8, 0, 1)},
    {{1, 2, 12, QStringLiteral("ﾜｲﾄﾞ"), 1, 2, 40}, bet(0, 12, Wide, 1, 2, 40)},
};

std::vector<SentBet> sentBets() {
    std::vector<SentBet> sent;
    for (const auto& [s, expected] : kSending)
        sent.push_back(s);
    return sent;
}

std::vector<Bet> expectedBets() {
    std::vector<Bet> bets;
    for (const auto& [s, expected] : kSending)
        bets.push_back(expected);
    return bets;
}

TEST_F(VotingScreenTest, TheSendersKeysEnterExactlyTheIntendedBets) {
    typeAll(senderScripts(sentBets(), SendEnding::LeaveOpen));

    EXPECT_TRUE(refusals.isEmpty()) << qPrintable(refusals.join(u'\n'));
    EXPECT_EQ(screen.entries(), expectedBets());
    EXPECT_EQ(screen.totalYen(), 8000);
    EXPECT_EQ(screen.step(), VotingScreen::Step::Form);
    EXPECT_EQ(screen.focus(), VotingScreen::Stop::Meetings);
}

TEST_F(VotingScreenTest, AForcedSendingConfirmsTheTotalAndHandsTheBetsOver) {
    typeAll(senderScripts(sentBets(), SendEnding::Submit));

    EXPECT_TRUE(refusals.isEmpty()) << qPrintable(refusals.join(u'\n'));
    EXPECT_TRUE(lastReplyIs<VotingScreen::Submitted>());
    EXPECT_EQ(screen.step(), VotingScreen::Step::Sending);
    EXPECT_EQ(screen.entries(), expectedBets());
}

TEST_F(VotingScreenTest, TestModeRunsTheConfirmationAndSendsNothing) {
    typeAll(senderScripts(sentBets(), SendEnding::TestMode));

    EXPECT_TRUE(refusals.isEmpty()) << qPrintable(refusals.join(u'\n'));
    EXPECT_TRUE(lastReplyIs<VotingScreen::Cancelled>());
    EXPECT_EQ(screen.step(), VotingScreen::Step::Form);
    EXPECT_EQ(screen.entries(), expectedBets());
}

TEST_F(VotingScreenTest, AfterAnAcceptedSendingTheNextOneStartsAfresh) {
    const std::vector<SentBet> first = {{2, 0, 6, QStringLiteral("単勝"), 3, 0, 7, 8}};
    typeAll(senderScripts(first, SendEnding::Submit));
    screen.submissionEnded(true);
    type(QStringLiteral("{UP 1}")); // the sender's last key, back to the first meeting
    ASSERT_TRUE(screen.entries().empty());

    const std::vector<SentBet> second = {{1, 2, 4, QStringLiteral("馬連"), 1, 16, 2},
                                         {2, 0, 1, QStringLiteral("単勝"), 2, 0, 2, 8}};
    typeAll(senderScripts(second, SendEnding::LeaveOpen));

    EXPECT_TRUE(refusals.isEmpty()) << qPrintable(refusals.join(u'\n'));
    EXPECT_EQ(screen.entries(),
              (std::vector<Bet>{bet(0, 4, Umaren, 1, 16, 2), bet(1, 1, Tansho, 2, 0, 2)}));
}

TEST_F(VotingScreenTest, ARefusedSendingKeepsItsBetsForAnotherTry) {
    typeAll(senderScripts({{1, 2, 5, QStringLiteral("単勝"), 1, 0, 2}}, SendEnding::Submit));
    screen.submissionEnded(false);

    EXPECT_EQ(screen.entries().size(), 1u);
    EXPECT_EQ(screen.focus(), VotingScreen::Stop::Vote);
    type(QStringLiteral("{ENTER}200{ENTER}{RIGHT}{ENTER}{RIGHT}{ENTER}"));
    EXPECT_TRUE(lastReplyIs<VotingScreen::Submitted>());
}

// Keys that mean nothing where they are pressed: each is refused and changes nothing listed.
TEST_F(VotingScreenTest, RefusesKeysThatMeanNothingWhereTheyArePressed) {
    const struct {
        const char16_t* keys;
        const char16_t* reason;
    } cases[] = {
        // Off the pad's right edge, and a frame pad has no second row.
        {u"{TAB 4}{RIGHT 9}", u"その先にボタンはありません"},
        {u"{TAB 2}{LEFT 1}{TAB 2}{DOWN}", u"その先にボタンはありません"},
        // Past the end of the type row.
        {u"{TAB 2}{RIGHT 2}", u"その先に式別はありません"},
        // A horse that does not run in 阪神's 8-runner race 1.
        {u"{DOWN}{TAB 2}{LEFT 2}{TAB 2}{RIGHT 8}{ENTER}", u"9番の馬はいません"},
        // 中山 race 7: horse 9 is scratched, and 馬連 is not sold once it is.
        {u"{TAB}{DOWN 4}{TAB}{LEFT 3}{TAB 2}{RIGHT 8}{ENTER}", u"9番は発売していません"},
        {u"{TAB}{DOWN 4}{TAB}{TAB 2}{ENTER}{RIGHT}{ENTER}{TAB}5{TAB}{ENTER}",
         u"馬連は発売していません"},
        // セット without numbers, and without an amount.
        {u"{TAB 6}{ENTER}", u"番号が選ばれていません"},
        {u"{TAB 4}{ENTER}{RIGHT}{ENTER}{TAB 2}{ENTER}", u"金額がありません"},
        // The same horse twice, a letter in the amount, Enter on a list.
        {u"{TAB 4}{ENTER}{ENTER}", u"1番は選択済み"},
        {u"{TAB 5}x", u"このキーは使えません"},
        {u"{ENTER}", u"このキーは使えません"},
        // Voting with nothing listed.
        {u"+{TAB 3}{ENTER}", u"登録された買目がありません"},
    };
    for (const auto& c : cases) {
        VotingScreen fresh(meetings);
        QString reason;
        for (const Key& key : keysOf(QString::fromUtf16(c.keys)))
            if (const auto* refused =
                    std::get_if<VotingScreen::Refused>(&(replies.emplace_back(fresh.press(key)))))
                reason = refused->reason;
        EXPECT_TRUE(reason.startsWith(QString::fromUtf16(c.reason)))
            << qPrintable(QString::fromUtf16(c.keys)) << " gave " << qPrintable(reason);
        EXPECT_TRUE(fresh.entries().empty());
    }
}

TEST_F(VotingScreenTest, AScratchedFrameMustBeConfirmedBeforeGoingOn) {
    // 中山 race 9, 枠連 6-7: frame 6 has a notice; Tab before confirming it is refused.
    type(QStringLiteral("{TAB}{DOWN 6}{TAB}{LEFT 1}{TAB 2}{RIGHT 5}{ENTER}"));
    type(QStringLiteral("{TAB}"));
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals.first().contains(QStringLiteral("枠の確認がまだです")));

    type(QStringLiteral("{ENTER}{RIGHT}{ENTER}{TAB}2{TAB}{ENTER}"));
    EXPECT_EQ(refusals.size(), 1) << qPrintable(refusals.join(u'\n'));
    EXPECT_EQ(screen.entries(), (std::vector<Bet>{bet(0, 9, Wakuren, 6, 7, 2)}));
}

TEST_F(VotingScreenTest, ThePadCursorStandsOnOneWheneverThePadTakesTheFocus) {
    type(QStringLiteral("{TAB 4}{RIGHT 3}{TAB}+{TAB}{ENTER}{RIGHT}{ENTER}{TAB}1{TAB}{ENTER}"));
    EXPECT_TRUE(refusals.isEmpty()) << qPrintable(refusals.join(u'\n'));
    EXPECT_EQ(screen.entries(), (std::vector<Bet>{bet(0, 3, Umaren, 1, 2, 1)}));
}

TEST_F(VotingScreenTest, AWrongTotalIsRefusedAndAskedForAgain) {
    typeAll(senderScripts({{1, 2, 5, QStringLiteral("単勝"), 1, 0, 2}}, SendEnding::LeaveOpen));
    type(QStringLiteral("{TAB}+{TAB 4}{ENTER}300{ENTER}"));
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals.first().contains(QStringLiteral("合計金額が違います")));
    EXPECT_EQ(screen.step(), VotingScreen::Step::Total);

    type(QStringLiteral("200{ENTER}{RIGHT}{ENTER}{RIGHT}{ENTER}"));
    EXPECT_TRUE(lastReplyIs<VotingScreen::Submitted>());
}

TEST_F(VotingScreenTest, ListsAtMostFiftyBets) {
    std::vector<SentBet> bets(51, SentBet{1, 2, 5, QStringLiteral("単勝"), 1, 0, 1});
    typeAll(senderScripts(bets, SendEnding::LeaveOpen));
    EXPECT_EQ(screen.entries().size(), 50u);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals.first().contains(QStringLiteral("50件まで")));
}

TEST_F(VotingScreenTest, RemovesListedBets) {
    typeAll(senderScripts({{1, 2, 5, QStringLiteral("単勝"), 1, 0, 1},
                           {1, 2, 5, QStringLiteral("単勝"), 2, 0, 1},
                           {1, 2, 5, QStringLiteral("単勝"), 3, 0, 1}},
                          SendEnding::LeaveOpen));
    // To the list, up to the second bet, 取消; then 全取消.
    type(QStringLiteral("{TAB 7}{UP}{TAB}{ENTER}"));
    EXPECT_EQ(screen.entries(),
              (std::vector<Bet>{bet(0, 5, Tansho, 1, 0, 1), bet(0, 5, Tansho, 3, 0, 1)}));
    type(QStringLiteral("{TAB}{ENTER}"));
    EXPECT_TRUE(screen.entries().empty());
    EXPECT_TRUE(refusals.isEmpty()) << qPrintable(refusals.join(u'\n'));
}

} // namespace
