// The spending caps: a sending may not pass SendCap, nor today's purchases plus the sending
// DayCap; equal to a cap passes, and a refused sending types no key.
#include "PatVoteLogWriter.h"
#include "SendingFixture.h"

#include "sending/KaimeBet.h"
#include "sending/SpendingCaps.h"

using namespace morv;
using namespace morv::test;

namespace {

struct CapCase {
    const char* name;
    qint64 sendingYen;
    qint64 spentYen;
    const char16_t* refusal; // the first line of the message; none when the sending passes
};

class CapRule : public ::testing::TestWithParam<CapCase> {};

TEST_P(CapRule, RefusesOnlyWhatPassesACap) {
    Settings settings;
    settings.SendCap = 1000;
    settings.DayCap = 3000;
    const CapCase& c = GetParam();
    const QString refusal = CapRefusal(settings, c.sendingYen, c.spentYen);
    if (!c.refusal)
        EXPECT_EQ(refusal, QString());
    else
        EXPECT_EQ(refusal.section(u'\n', 0, 0), QString::fromUtf16(c.refusal));
}

const char16_t kSendingCap[] = u"1回の送出の上限額を超えるため、送出しません。";
const char16_t kDayCap[] = u"1日の購入の上限額を超えるため、送出しません。";

INSTANTIATE_TEST_SUITE_P(
    Cases, CapRule,
    ::testing::Values(CapCase{"EqualToTheSendingCap", 1000, 0, nullptr},
                      CapCase{"OneYenOverTheSendingCap", 1001, 0, kSendingCap},
                      CapCase{"EqualToTheDayCap", 1000, 2000, nullptr},
                      CapCase{"OneYenOverTheDayCap", 1000, 2001, kDayCap},
                      CapCase{"TheDayAlreadyOverItsCap", 100, 3000, kDayCap},
                      CapCase{"OverBothCapsNamesTheSendingCap", 1100, 5000, kSendingCap}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return info.param.name; });

TEST(CapMessages, GiveTheCapWhatWasSpentAndWhatTheSendingWouldAdd) {
    Settings settings;
    EXPECT_EQ(CapRefusal(settings, 100100, 0).section(u'\n', 1, 1),
              u"上限額 100,000円　この送出 100,100円");
    EXPECT_EQ(CapRefusal(settings, 50100, 250000).section(u'\n', 1, 1),
              u"上限額 300,000円　本日の購入 250,000円　この送出 50,100円（合計 300,100円）");
}

class CapSendingTest : public SendingFixture {
  protected:
    // Three bets at 東京 of 600 yen in all, after 500 yen bought today.
    void SetUp() override {
        writeMeeting(u'a', meetingDay(u"東京", 8));
        addBet(u"東京"_qs, 10, u"単勝"_qs, 1, 0, 100);
        addBet(u"東京"_qs, 11, u"馬連"_qs, 2, 5, 200);
        addBet(u"東京"_qs, 12, u"複勝"_qs, 3, 0, 300);
        PatVoteLog today;
        today.time = QDateTime(QDate(2024, 5, 15), QTime(9, 30));
        today.bets = {{.race = 9, .type = 1, .first = 4, .units = 5}};
        writeVoteLog(settings.PatDir, 0, today);
    }
};

TEST_F(CapSendingTest, ASendingOneYenOverACapTypesNothingAndOneAtTheCapGoes) {
    for (const auto& [sendCap, dayCap] : {std::pair<qint64, qint64>{599, 300000}, {600, 1099}}) {
        settings.SendCap = sendCap;
        settings.DayCap = dayCap;
        host.told.clear();
        const SendingResult refused = Bet_OutPut_Morv(context(), SendMode::ForcedVote);
        EXPECT_TRUE(refused.failed);
        EXPECT_EQ(refused.outcome, SendingOutcome::NothingTyped);
        ASSERT_EQ(host.told.size(), 1);
        EXPECT_EQ(refused.message, host.told[0]);
        EXPECT_TRUE(sentKeys().isEmpty());
        EXPECT_EQ(list.size(), 3);
    }
    EXPECT_TRUE(host.told[0].contains(u"本日の購入 500円　この送出 600円"))
        << host.told[0].toStdString();

    settings.DayCap = 1100;
    const SendingResult sent = Bet_OutPut_Morv(context(), SendMode::ForcedVote);
    EXPECT_EQ(sent.outcome, SendingOutcome::Submitted);
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
