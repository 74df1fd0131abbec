#include "sending/BatchSender.h"
#include "sending/SendingMessages.h"
#include "SendingFixture.h"

using namespace morv;
using namespace morv::test;

namespace {

const QString kSubmit = QStringLiteral("{RIGHT}{ENTER}");

class BatchTest : public SendingFixture {
  protected:
    // `count` sendable bets over 東京 and 中山.
    void bets(int count) {
        writeMeeting(u'a', meetingDay(u"東京", 8));
        writeMeeting(u'b', meetingDay(u"中山", 8));
        for (int i = 0; i < count; ++i)
            addBet(i % 2 ? u"中山"_qs : u"東京"_qs, 1 + i % 12, u"単勝"_qs, 1 + i % 16, 0, 100);
    }
};

TEST_F(BatchTest, SendsUntilTheListIsEmpty) {
    bets(55);

    const SendingResult last = SendBatch(context());

    EXPECT_EQ(terminal.submissions(), 2);
    EXPECT_EQ(sentKeys().count(u"5000"_qs), 1);
    EXPECT_EQ(sentKeys().count(u"500"_qs), 1);
    EXPECT_EQ(last.outcome, SendingOutcome::Submitted);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(host.told.isEmpty());
}

TEST_F(BatchTest, TestModeMakesOnePass) {
    testMode.on = true;
    bets(55);

    SendBatch(context());

    EXPECT_EQ(sentKeys().count(u"{ENTER 2}"_qs), 1);
    EXPECT_EQ(terminal.submissions(), 0);
    EXPECT_EQ(list.size(), 55);
}

TEST_F(BatchTest, AStopRequestAnsweredNoLetsTheBatchGoOn) {
    bets(55);
    host.requestStopAtRead(3);

    const SendingResult last = SendBatch(context());

    EXPECT_EQ(host.asked.size(), 1);
    EXPECT_EQ(terminal.submissions(), 2);
    EXPECT_EQ(last.outcome, SendingOutcome::Submitted);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(BatchTest, ABatchWithNothingSendableEndsAfterOneMessage) {
    bets(0);
    addBet(u"札幌"_qs, 1, u"単勝"_qs, 1, 0, 100);

    const SendingResult last = SendBatch(context());

    EXPECT_EQ(last.outcome, SendingOutcome::NothingToSend);
    EXPECT_EQ(host.told, QStringList{u"送出する買目がありません"_qs});
    EXPECT_EQ(list.size(), 1);
}

TEST_F(BatchTest, AMissingVoteResultEndsTheBatchWithAMessage) {
    bets(55);
    terminal.setSubmissionsAccepted(false);

    const SendingResult last = SendBatch(context());

    // No vote log tells either: the bets may have been bought, and the user is told so.
    EXPECT_EQ(terminal.submissions(), 1);
    EXPECT_EQ(host.told, QStringList{unconfirmedBetsMessage(50)});
    EXPECT_EQ(last.outcome, SendingOutcome::SubmittedNoResult);
    EXPECT_EQ(list.size(), 55);
}

TEST_F(BatchTest, AFailedSendingEndsTheBatch) {
    bets(55);
    desktop().after(RecordedAction::Kind::Send, u"{TAB}{ENTER}{TAB}"_qs,
                    WindowChange::opens(kForeignWindow), 0, 3);

    const SendingResult last = SendBatch(context());

    EXPECT_TRUE(last.failed);
    EXPECT_EQ(driverMessages.size(), 1);
    EXPECT_EQ(terminal.submissions(), 0);
    EXPECT_EQ(list.size(), 55);
}

} // namespace
