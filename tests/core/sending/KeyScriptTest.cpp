#include "app/Vocabulary.h"
#include "sending/BatchSender.h"
#include "sending/BetKeyScript.h"
#include "sending/KaimeBet.h"
#include "sending/SendingBets.h"
#include "SendingFixture.h"

using namespace morv;
using namespace morv::test;

namespace {

QStringList repeated(const QString& keys, int times) {
    QStringList list;
    for (int i = 0; i < times; ++i)
        list.append(keys);
    return list;
}

// What every bet ends with after its numbers: the amount, its registration, the walk through the
// window's buttons and back to the meeting list.
QStringList amountKeys(int units, bool afterAnotherBet, const QString& typeBack) {
    QStringList keys = {u"{TAB}"_qs, u"{LEFT 2}"_qs};
    if (afterAnotherBet)
        keys.append(u"+{TAB}{ENTER}{RIGHT}"_qs);
    keys += QStringList{QString::number(units), u"{TAB}{ENTER}{TAB}"_qs};
    keys += repeated(u"{TAB 2}"_qs, 5);
    if (!typeBack.isEmpty())
        keys.append(typeBack);
    return keys + repeated(u"+{TAB}"_qs, 2);
}

class KeyScriptTest : public SendingFixture {};

TEST_F(KeyScriptTest, AForcedVoteTypesMeetingRaceTypeNumbersAmountAndTotal) {
    // 東京 with race 1 closed, 中山 with none; both sixteen runners.
    PatMeetingDay tokyo = meetingDay(u"東京", 8);
    tokyo.race(1).status = 2;
    writeMeeting(u'a', tokyo);
    writeMeeting(u'b', meetingDay(u"中山", 8));
    addBet(u"東京"_qs, 5, u"馬連"_qs, 5, 12, 1000);
    addBet(u"東京"_qs, 3, u"単勝"_qs, 10, 0, 500);
    addBet(u"中山"_qs, 2, u"枠連"_qs, 3, 3, 300);

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    const QStringList expected =
        // 東京 race 5 is its fourth race on sale; 馬連 is where the type row stands.
        QStringList{u"{DOWN 0}{TAB}"_qs,    u"{DOWN 3}{TAB}"_qs, u"{TAB 2}"_qs,
                    u"{RIGHT 4}{ENTER}"_qs, u"{LEFT 4}"_qs,      u"{DOWN}{RIGHT 2}{ENTER}"_qs} +
        amountKeys(10, false, {}) +
        // Same meeting, two races up; horse 10 opens the pad's second row.
        QStringList{u"{DOWN 0}{TAB}"_qs, u"{UP 2}{TAB}"_qs, u"{LEFT 3}{TAB 2}"_qs,
                    u"{DOWN}{RIGHT 0}{ENTER}"_qs} +
        amountKeys(5, true, u"{RIGHT 3}"_qs) +
        // The next meeting, whose race list starts at its top; 3-3 takes the same-frame button.
        QStringList{u"{DOWN 1}{TAB}"_qs, u"{DOWN 1}{TAB}"_qs, u"{LEFT 1}{TAB 2}"_qs,
                    u"{RIGHT 2}{ENTER}"_qs, u"{RIGHT 6}{ENTER}"_qs} +
        amountKeys(3, true, u"{RIGHT}"_qs) +
        QStringList{u"{TAB}{UP 1}"_qs,    u"+{TAB 4}{ENTER}"_qs,
                    u"1800"_qs,           u"{ENTER}{RIGHT}{ENTER}"_qs,
                    u"{RIGHT}{ENTER}"_qs,
                    u"{ENTER}"_qs, // the vote result
                    u"{UP 1}"_qs}; // the meeting list back to its top
    EXPECT_EQ(keysAfterLogIn(), expected);
    EXPECT_EQ(result.outcome, SendingOutcome::Submitted);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(terminal.submissions(), 1);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(host.told.isEmpty());
    EXPECT_TRUE(driverMessages.isEmpty());
}

TEST_F(KeyScriptTest, WaitsFollowTheSettingsAndAScratchedFrameIsConfirmed) {
    settings.WaitC = 2;
    settings.WaitF = 3;
    writeMeeting(u'a', meetingDay(u"東京", 8));
    SendingBet bet;
    bet.race = 1;
    bet.type = Wakuren;
    bet.first = 2;
    bet.second = 6;
    bet.units = 4;
    bet.runners = 16;
    bet.sameFrameNotices = u"×○"_qs;

    QStringList lines;
    for (const KeyStep& step : BetSteps(bet, {0, 0, 4}, {2, 3}))
        lines.append(step.kind == KeyStep::Kind::Wait ? u"wait "_qs + QString::number(step.ms)
                                                      : step.keys);

    const QStringList expected = {u"{DOWN 0}{TAB}"_qs,
                                  u"{DOWN 0}{TAB}"_qs,
                                  u"wait 400"_qs,
                                  u"{LEFT 1}{TAB 2}"_qs,
                                  u"wait 200"_qs,
                                  u"{RIGHT 1}{ENTER}"_qs,
                                  u"wait 600"_qs,
                                  u"{ENTER}"_qs, // frame 2's notice, after WaitF × 200
                                  u"{RIGHT 4}{ENTER}"_qs,
                                  u"wait 400"_qs,
                                  u"{TAB}"_qs,
                                  u"{LEFT 2}"_qs,
                                  u"+{TAB}{ENTER}{RIGHT}"_qs,
                                  u"wait 200"_qs,
                                  u"4"_qs,
                                  u"{TAB}{ENTER}{TAB}"_qs,
                                  u"{TAB 2}"_qs,
                                  u"{TAB 2}"_qs,
                                  u"wait 200"_qs,
                                  u"{TAB 2}"_qs,
                                  u"{TAB 2}"_qs,
                                  u"{TAB 2}"_qs,
                                  u"wait 200"_qs,
                                  u"{RIGHT}"_qs,
                                  u"+{TAB}"_qs,
                                  u"+{TAB}"_qs,
                                  u"wait 200"_qs};
    EXPECT_EQ(lines, expected);
}

TEST_F(KeyScriptTest, NumbersOnThePad) {
    struct Case {
        BetType type;
        int first, second;
        QString notices;
        QStringList keys;
    };
    const Case cases[] = {
        {Tansho, 1, 0, {}, {u"{RIGHT 0}{ENTER}"_qs}},
        {Fukusho, 18, 0, {}, {u"{DOWN}{RIGHT 8}{ENTER}"_qs}},
        {Umaren, 2, 9, {}, {u"{RIGHT 1}{ENTER}"_qs, u"{RIGHT 7}{ENTER}"_qs}},
        {Wide, 9, 10, {}, {u"{RIGHT 8}{ENTER}"_qs, u"{LEFT 8}"_qs, u"{DOWN}{RIGHT 0}{ENTER}"_qs}},
        {Umaren, 11, 17, {}, {u"{DOWN}{RIGHT 1}{ENTER}"_qs, u"{RIGHT 6}{ENTER}"_qs}},
        {Wakuren, 1, 8, u"○×"_qs, {u"{RIGHT 0}{ENTER}"_qs, u"{RIGHT 7}{ENTER}"_qs, u"{ENTER}"_qs}},
        {Wakuren, 8, 8, u"○○"_qs, {u"{RIGHT 7}{ENTER}"_qs, u"{RIGHT 1}{ENTER}"_qs}},
    };
    for (const Case& c : cases) {
        SendingBet bet;
        bet.type = c.type;
        bet.first = c.first;
        bet.second = c.second;
        bet.sameFrameNotices = c.notices;
        QStringList keys;
        for (const KeyStep& step : NumberSteps(bet, {1, 0}))
            if (step.kind == KeyStep::Kind::Send)
                keys.append(step.keys);
        EXPECT_EQ(keys, c.keys) << BetTypeName(c.type).toStdString() << ' ' << c.first << '-'
                                << c.second;
    }
}

TEST_F(KeyScriptTest, TypeMovesOfSmallRaces) {
    struct Case {
        BetType type;
        int runners;
        TypeMove move;
    };
    const Case cases[] = {
        {Tansho, 8, {u"{LEFT 2}"_qs, u"{RIGHT 2}"_qs}},
        {Fukusho, 5, {u"{LEFT 1}"_qs, u"{RIGHT}"_qs}},
        {Wakuren, 8, {}},
        {Wide, 9, {u"{RIGHT}"_qs, u"{LEFT}"_qs}},
        {Fukusho, 18, {u"{LEFT 2}"_qs, u"{RIGHT 2}"_qs}},
    };
    for (const Case& c : cases) {
        const TypeMove move = TypeMoveOf(c.type, c.runners);
        EXPECT_EQ(move.move, c.move.move) << c.type << ' ' << c.runners;
        EXPECT_EQ(move.back, c.move.back) << c.type << ' ' << c.runners;
    }
}

TEST_F(KeyScriptTest, AVoteLeavesTheVotingWindowToTheUser) {
    writeMeeting(u'a', meetingDay(u"東京", 8));
    addBet(u"東京"_qs, 11, u"複勝"_qs, 4, 0, 200);

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::Vote);

    EXPECT_EQ(keysAfterLogIn(), QStringList({u"{DOWN 0}{TAB}"_qs, u"{DOWN 10}{TAB}"_qs,
                                             u"{LEFT 2}{TAB 2}"_qs, u"{RIGHT 3}{ENTER}"_qs}) +
                                    amountKeys(2, false, u"{RIGHT 2}"_qs));
    EXPECT_EQ(result.outcome, SendingOutcome::TypedForUser);
    EXPECT_EQ(terminal.submissions(), 0);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(KeyScriptTest, TestModeAnswersTheConfirmationNoAndKeepsTheBets) {
    testMode.on = true;
    writeMeeting(u'a', meetingDay(u"東京", 8));
    addBet(u"東京"_qs, 11, u"馬連"_qs, 1, 2, 100);

    const SendingResult result = Bet_OutPut_Morv(context(), SendMode::ForcedVote);

    EXPECT_EQ(keysAfterLogIn().mid(keysAfterLogIn().indexOf(u"{TAB}{UP 10}"_qs)),
              (QStringList{u"{TAB}{UP 10}"_qs, u"+{TAB 4}{ENTER}"_qs, u"100"_qs,
                           u"{ENTER}{RIGHT}"_qs, u"{ENTER 2}"_qs}));
    EXPECT_EQ(host.told, QStringList{u"正常に送出されたか確認してください"_qs});
    EXPECT_EQ(result.outcome, SendingOutcome::TypedNotSubmitted);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(terminal.submissions(), 0);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.row(0)[ColCheck], u"○");
}

} // namespace
