#include "BetRows.h"

#include "app/AmountText.h"
#include "bets/Investment.h"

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
