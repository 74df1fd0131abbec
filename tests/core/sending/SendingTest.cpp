#include "pat/PatDriverMessages.h"
#include "sending/KaimeBet.h"
#include "sending/SendingMessages.h"
#include "SendingFixture.h"

using namespace morv;
using namespace morv::test;

namespace {

using Kind = RecordedAction::Kind;

const QString kRegister = QStringLiteral("{TAB}{ENTER}{TAB}");
const QString kSubmit = QStringLiteral("{RIGHT}{ENTER}");

class SendingTest : public SendingFixture {
  protected:
    // Three sendable bets at 東京.
    void threeBets() {
        writeMeeting(u'a', meetingDay(u"東京", 8));
        addBet(u"東京"_qs, 10, u"単勝"_qs, 1, 0, 100);
        addBet(u"東京"_qs, 11, u"馬連"_qs, 2, 5, 200);
        addBet(u"東京"_qs, 12, u"複勝"_qs, 3, 0, 300);
    }

    qsizetype count(const QString& keys) const { return sentKeys().count(keys); }

    // The races of the rows, which tell which bets are still listed.
    QStringList races() const { return column(ColRace); }
};

TEST_F(SendingTest, FiftyBetsAreSentAndTheRestStayWithTheirCells) {
    writeMeeting(u'a', meetingDay(u"東京", 8));
    addBet(u"東京"_qs, 1, u"単勝"_qs, 17, 0, 100); // refused: no horse 17
    for (int i = 0; i < 51; ++i)
        addBet(u"東京"_qs, 1 + i % 12, u"単勝"_qs, 1 + i % 16, 0, 100 * (1 + i % 3));
    list.setCell(51, ColOdds, u"12.5"_qs);

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(result.outcome, SendingOutcome::Submitted);
    EXPECT_EQ(result.betsTaken, 50);
    EXPECT_EQ(result.betsRemoved, 50);
    EXPECT_EQ(count(kRegister), 50);
    // 17 of the 50 bets are of 100 yen, 17 of 200 and 16 of 300.
    EXPECT_EQ(count(u"9900"_qs), 1);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(cells(0), (QStringList{u"東京８日"_qs,
                                     u"3"_qs,
                                     u"単勝"_qs,
                                     u"3"_qs,
                                     {},
                                     u"12.5"_qs,
                                     u"300"_qs,
                                     u"○"_qs,
                                     u"16"_qs,
                                     {}}));
}

TEST_F(SendingTest, AStopAnsweredYesTypesNoMoreAndKeepsEveryBet) {
    threeBets();
    host.requestStopAtRead(2); // the user clicks while the first bet is typed
    host.answers = {true};

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(host.asked, QStringList{u"送出を中止しますか"_qs});
    EXPECT_EQ(count(kRegister), 1);
    EXPECT_EQ(count(kSubmit), 0);
    EXPECT_EQ(result.outcome, SendingOutcome::TypedNotSubmitted);
    EXPECT_TRUE(result.stoppedByUser);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(races(), (QStringList{u"10"_qs, u"11"_qs, u"12"_qs}));
    EXPECT_EQ(list.row(0)[ColCheck], u"○");
}

TEST_F(SendingTest, AStopAnsweredNoBringsTheVotingWindowBackAndGoesOn) {
    threeBets();
    host.requestStopAtRead(2);

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    // No settles the request: the question comes once.
    EXPECT_EQ(host.asked.size(), 1);
    const QStringList lines = desktop().recordLines();
    const QString meetingMove = u"send\t{DOWN 0}{TAB}\t投票"_qs;
    const qsizetype secondBet = lines.indexOf(meetingMove, lines.indexOf(meetingMove) + 1);
    ASSERT_GT(secondBet, 0);
    EXPECT_EQ(lines[secondBet - 1], u"front\t投票");
    EXPECT_EQ(result.outcome, SendingOutcome::Submitted);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(SendingTest, AForeignWindowInFrontStopsTheTypingAndKeepsTheBets) {
    threeBets();
    desktop().after(Kind::Send, kRegister, WindowChange::opens(kForeignWindow), 0, 2);

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(count(kRegister), 2);
    EXPECT_EQ(count(kSubmit), 0);
    EXPECT_EQ(result.outcome, SendingOutcome::TypedNotSubmitted);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.message, patNotExpectedWindowMessage(kPatVoteTitle, kForeignWindow));
    EXPECT_EQ(driverMessages, QStringList{result.message});
    EXPECT_EQ(races(), (QStringList{u"10"_qs, u"11"_qs, u"12"_qs}));
}

TEST_F(SendingTest, AVoteStoppedMidwayDropsOnlyTheBetsTheVotingWindowTook) {
    threeBets();
    desktop().after(Kind::Send, kRegister, WindowChange::opens(kForeignWindow), 0, 1);

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::Vote);

    EXPECT_EQ(result.outcome, SendingOutcome::TypedForUser);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.betsRemoved, 1);
    EXPECT_EQ(races(), (QStringList{u"11"_qs, u"12"_qs}));
}

TEST_F(SendingTest, ASubmissionWithoutAVoteResultKeepsTheBets) {
    threeBets();
    terminal.setSubmissionsAccepted(false);

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(terminal.submissions(), 1);
    EXPECT_EQ(result.outcome, SendingOutcome::SubmittedNoResult);
    EXPECT_FALSE(result.failed);
    // No vote log tells what became of them: they stay, and no later sending takes them unasked.
    ASSERT_EQ(list.size(), 3);
    for (const BetRow& row : list.rows())
        EXPECT_EQ(row[ColCheck], kUnconfirmedMark);
    EXPECT_TRUE(host.told.contains(unconfirmedBetsMessage(3))) << qPrintable(host.told.join(u'|'));
    EXPECT_EQ(unconfirmed.submissions().size(), 1u);
}

TEST_F(SendingTest, ConfirmedBetsLeaveTheListWhenALaterStepFails) {
    threeBets();
    desktop().after(Kind::Front, kPatVoteResultTitle, WindowChange::opens(kForeignWindow));

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(result.outcome, SendingOutcome::Submitted);
    EXPECT_TRUE(result.failed);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(SendingTest, AVotingWindowThatNeverComesTypesNothing) {
    threeBets();
    terminal.openLoggedIn();
    desktop().apply(WindowChange::closes(kPatVoteTitle));
    settings.PatSaiKido = 1; // the running terminal is used as it is
    driver().setVotingWindowFresh(true);

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_TRUE(sentKeys().isEmpty());
    EXPECT_EQ(result.outcome, SendingOutcome::NothingTyped);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(list.size(), 3);
}

TEST_F(SendingTest, ARunningTerminalIsQuitFirstAndStaysClosedWhenNothingCanBeSent) {
    writeMeeting(u'a', meetingDay(u"東京", 8));
    addBet(u"中山"_qs, 11, u"単勝"_qs, 1, 0, 100);
    terminal.openLoggedIn();

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(sentKeys(), (QStringList{u"%FX"_qs, u"y"_qs}));
    EXPECT_FALSE(terminal.windowExists(kPatMainTitle));
    EXPECT_EQ(result.outcome, SendingOutcome::NothingToSend);
    EXPECT_EQ(host.told, QStringList{u"送出する買目がありません"_qs});
    EXPECT_EQ(cells(0)[ColCheck], u"×");
}

TEST_F(SendingTest, TheBetsAreCheckedAgainAgainstTheMeetingTableOfTheLogIn) {
    writeMeeting(u'a', meetingDay(u"東京", 8));
    addBet(u"東京"_qs, 2, u"単勝"_qs, 1, 0, 100);
    addBet(u"東京"_qs, 5, u"単勝"_qs, 1, 0, 100);
    // Races 1 and 2 have closed since the table was read; the log-in reads it again.
    PatMeetingDay later = meetingDay(u"東京", 8);
    later.race(1).status = later.race(2).status = 2;
    writeMeetingInfo(settings.PatDir, u'a', later);

    Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(meetings.meetings.at(0).closedRaces, 2);
    EXPECT_EQ(count(kRegister), 1);
    EXPECT_EQ(count(u"{DOWN 2}{TAB}"_qs), 1); // race 5 is the third on sale
    ASSERT_EQ(list.size(), 0);
}

TEST_F(SendingTest, PatEndSendQuitsTheTerminalAfterAForcedVoteOnly) {
    settings.PatEndSend = 1;
    threeBets();

    Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(sentKeys().mid(sentKeys().size() - 2), (QStringList{u"%FX"_qs, u"y"_qs}));
    EXPECT_FALSE(terminal.windowExists(kPatMainTitle));
}

} // namespace
