#include "BetRows.h"

#include "app/AmountText.h"
#include "bets/BetListColumns.h"
#include "bets/Investment.h"
#include "bets/ShortPayouts.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// Every row ticked, with the given odds.
BetList tickedWithOdds(const QStringList& odds) {
    BetList list = listWithAmounts(QStringList(odds.size(), u"100"_s));
    for (qsizetype i = 0; i < odds.size(); ++i)
        list.setCell(i, ColOdds, odds[i]);
    list.CheckAllRows();
    return list;
}

QStringList amountsOf(const BetList& list) {
    QStringList amounts;
    for (const BetRow& row : list.rows())
        amounts.append(row[ColAmount]);
    return amounts;
}

} // namespace

TEST(Investment, TheBudgetIsReadAsAnAmount) {
    const struct {
        QString budget;
        QStringList amounts;
    } cases[] = {
        {u"1000"_s, {u"300"_s, u"300"_s, u"300"_s}},
        {u"1,000"_s, {u"300"_s, u"300"_s, u"300"_s}},
        // Not an amount: a budget of 0, which gives every row the least amount.
        {u"2.5e3"_s, {u"100"_s, u"100"_s, u"100"_s}},
        {u"-500"_s, {u"100"_s, u"100"_s, u"100"_s}},
    };
    for (const auto& c : cases) {
        BetList list = tickedWithOdds({u"2.0"_s, u"3.0"_s, u"4.0"_s});
        EXPECT_EQ(Soneki(list, InvestmentKind::EvenStake, c.budget), std::nullopt);
        EXPECT_EQ(amountsOf(list), c.amounts) << c.budget.toStdString();
    }
}

TEST(Investment, EvenPayoutOverOddsTooFarApartEndsWithTheOverflowError) {
    // 1.0E300 over 1.0E-10 is beyond any number: that row's weight cannot be computed.
    BetList list = tickedWithOdds({u"1.0E300"_s, u"1.0E-10"_s, u"2.0"_s});
    EXPECT_EQ(Soneki(list, InvestmentKind::EvenPayout, u"10000"),
              QStringLiteral("投資計算 Err 6 オーバーフローしました"));
    // The calculation went on: every chosen row has an amount and lost its tick.
    for (const BetRow& row : list.rows()) {
        EXPECT_FALSE(row.checked);
        EXPECT_GE(amountYen(row[ColAmount]), 100) << cellsOf(row).toStdString();
    }
}

TEST(Investment, EvenPayoutOverHugeButComparableOddsIsNoError) {
    BetList list = tickedWithOdds({u"1.0E300"_s, u"2.0E300"_s});
    EXPECT_EQ(Soneki(list, InvestmentKind::EvenPayout, u"9000"), std::nullopt);
    EXPECT_EQ(amountsOf(list), (QStringList{u"6000"_s, u"3000"_s}));
}

namespace {

// A ticked bet of a race at 東京 or 中山 with its odds.
struct RacedBet {
    const char16_t* meeting;
    const char16_t* race;
    const char16_t* odds;
};

BetList tickedBets(const std::vector<RacedBet>& bets) {
    BetList list;
    for (const RacedBet& bet : bets) {
        list.AddBetRow(QString::fromUtf16(bet.meeting), QString::fromUtf16(bet.race), u"単勝"_s,
                       QString::number(list.size() + 1), QString(), u"100"_s);
        list.setCell(list.size() - 1, ColOdds, QString::fromUtf16(bet.odds));
    }
    list.CheckAllRows();
    return list;
}

QList<bool> marksOf(const BetList& list) {
    QList<bool> marks;
    for (const BetRow& row : list.rows())
        marks.append(row.shortPayout);
    return marks;
}

} // namespace

TEST(Investment, TargetProfitFindsTheLeastAmountsPerRace) {
    const struct {
        const char* name;
        std::vector<RacedBet> bets;
        qint64 target;
        QStringList amounts;
    } cases[] = {
        // Total 5000: each pays 6000, the total plus 1000.
        {"two bets",
         {{u"東京", u"11", u"3.0"}, {u"東京", u"11", u"2.0"}},
         1000,
         {u"2000"_s, u"3000"_s}},
        // The second pays exactly the total plus the target, 1500.
        {"a payout on the mark",
         {{u"東京", u"11", u"4.0"}, {u"東京", u"11", u"2.5"}},
         500,
         {u"400"_s, u"600"_s}},
        // Total 3800: they pay 5000, 4800 and 4800.
        {"three bets",
         {{u"東京", u"11", u"5.0"}, {u"東京", u"11", u"4.0"}, {u"東京", u"11", u"3.0"}},
         1000,
         {u"1000"_s, u"1200"_s, u"1600"_s}},
        // Each race has its own stake, whatever the order of the rows; a race number written
        // with a blank is the same race.
        {"two races",
         {{u"東京", u"11", u"3.0"},
          {u"中山", u"11", u"4.0"},
          {u"東京", u" 11", u"2.0"},
          {u"中山", u"11", u"2.5"}},
         1000,
         {u"2000"_s, u"800"_s, u"3000"_s, u"1200"_s}},
        // Without a target the least amount already returns the stake.
        {"no target",
         {{u"東京", u"11", u"3.0"}, {u"東京", u"11", u"3.0"}},
         0,
         {u"100"_s, u"100"_s}},
    };
    for (const auto& c : cases) {
        BetList list = tickedBets(c.bets);
        EXPECT_EQ(Soneki(list, InvestmentKind::TargetProfit, u"100000", c.target), std::nullopt)
            << c.name;
        EXPECT_EQ(amountsOf(list), c.amounts) << c.name;
        EXPECT_EQ(marksOf(list), QList<bool>(c.bets.size(), false)) << c.name;
    }
}

TEST(Investment, TargetProfitRefusedLeavesTheAmounts) {
    const struct {
        const char* name;
        std::vector<RacedBet> bets;
        QString budget;
        QString message;
    } cases[] = {
        // 1/2 + 1/2 = 1: whatever one bet gets, the other must return it too.
        {"inverse odds add up to 1",
         {{u"中山", u"3", u"3.0"}, {u"東京", u"11", u"2.0"}, {u"東京", u"11", u"2.0"}},
         u"100000"_s,
         u"目標利益に届く配分がありません（東京 11R）"_s},
        {"inverse odds above 1",
         {{u"東京", u"11", u"1.5"}, {u"東京", u"11", u"2.5"}},
         u"100000"_s,
         u"目標利益に届く配分がありません（東京 11R）"_s},
        {"over the budget",
         {{u"東京", u"11", u"3.0"}, {u"東京", u"11", u"2.0"}},
         u"4,900"_s,
         u"予算内で目標利益に届く配分がありません。\n予算 4,900円　必要 5,000円"_s},
        {"rows without odds",
         {{u"東京", u"11", u"3.0"}, {u"東京", u"11", u""}, {u"東京", u"11", u"0"}},
         u"100000"_s,
         u"オッズのない買目があるため目標利益を計算できません（2, 3行目）"_s},
    };
    for (const auto& c : cases) {
        BetList list = tickedBets(c.bets);
        EXPECT_EQ(Soneki(list, InvestmentKind::TargetProfit, c.budget, 1000), c.message) << c.name;
        EXPECT_EQ(amountsOf(list), QStringList(c.bets.size(), u"100"_s)) << c.name;
        EXPECT_TRUE(list.row(0).checked) << c.name;
    }
}

TEST(Investment, ShortPayoutsAreMarkedAgainstTheirRacesStake) {
    const struct {
        const char* name;
        std::vector<RacedBet> bets;
        QList<bool> marks;
        QString note;
    } cases[] = {
        // 200 each; 東京 11R costs 600: 1.5 pays 300, 3.0 pays 600, which is enough; 中山 11R
        // costs 200. A bet without odds pays nothing known.
        {"mixed",
         {{u"東京", u"11", u"10.0"},
          {u"東京", u"11", u"3.0"},
          {u"東京", u"11", u"1.5"},
          {u"中山", u"11", u"2.0"}},
         {false, false, true, false},
         u"トリガミ 1点"_s},
        {"all pay enough",
         {{u"東京", u"11", u"5.0"}, {u"東京", u"11", u"3.0"}, {u"東京", u"11", u""}},
         {false, false, false},
         QString()},
    };
    for (const auto& c : cases) {
        BetList list = tickedBets(c.bets);
        EXPECT_EQ(Soneki(list, InvestmentKind::EvenStake, u"800"), std::nullopt);
        EXPECT_EQ(marksOf(list), c.marks) << c.name;
        EXPECT_EQ(ShortPayoutNote(list), c.note) << c.name;
    }
}

TEST(Investment, AShortPayoutMarkLastsUntilTheAmountOrTheNextAllocation) {
    BetList list = tickedBets({{u"東京", u"11", u"1.5"}, {u"東京", u"11", u"1.5"}});
    ASSERT_EQ(Soneki(list, InvestmentKind::EvenStake, u"1000"), std::nullopt);
    EXPECT_EQ(marksOf(list), (QList<bool>{true, true}));
    EXPECT_EQ(betRowBackground(list.row(0)), (Rgb{0xFF, 0xD8, 0xA0}));

    list.setCell(0, ColAmount, u"2000"_s);
    EXPECT_EQ(marksOf(list), (QList<bool>{false, true}));
    EXPECT_EQ(betRowBackground(list.row(0)), std::nullopt);

    // The next allocation, over the first row only, judges that row alone and drops the rest.
    list.setChecked(0, true);
    ASSERT_EQ(Soneki(list, InvestmentKind::EvenStake, u"1000"), std::nullopt);
    EXPECT_EQ(marksOf(list), (QList<bool>{false, false}));
}
