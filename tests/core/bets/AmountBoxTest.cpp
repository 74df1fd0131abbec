#include "bets/AmountBox.h"
#include "app/AmountText.h"
#include "app/Settings.h"
#include "bets/EditorState.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace Qt::StringLiterals;

TEST(AmountBox, SettlesOnWholeHundredsOfAtMostSixDigits) {
    const struct {
        QString typed;
        QString settled;
        int caret;
    } cases[] = {
        {u"5"_s, u"500"_s, 1},
        {u"50"_s, u"500"_s, 1},
        {u"5000"_s, u"5000"_s, 2},
        {u"5300"_s, u"5300"_s, 2},
        {u"5390"_s, u"5300"_s, 2},
        {u"12345"_s, u"12300"_s, 3},
        {u"1234567"_s, u"123400"_s, 4},
        {u"５"_s, u"500"_s, 1},
        {u"0"_s, u"100"_s, 1},
        {u"abc"_s, u"100"_s, 1},
        {u"000000"_s, u"10000"_s, 3},
        {u""_s, u""_s, 0},
        // A thousands separator is read as such; any other text that is not digits is no amount.
        {u"1,000"_s, u"1000"_s, 2},
        {u"12,345"_s, u"12300"_s, 3},
        {u"１，０００"_s, u"1000"_s, 2},
        {u"1,0000"_s, u"100"_s, 1},
        {u"1.000"_s, u"100"_s, 1},
        {u"2.5e3"_s, u"100"_s, 1},
        {u"-500"_s, u"100"_s, 1},
        {u"50a00"_s, u"100"_s, 1},
    };
    for (const auto& c : cases) {
        const NormalisedAmount n = normaliseAmount(c.typed);
        EXPECT_EQ(n.text, c.settled) << c.typed.toStdString();
        EXPECT_EQ(n.caret, c.caret) << c.typed.toStdString();
    }
}

TEST(AmountBox, ASettledTextReadsAsTheAmountItShows) {
    for (const QString& typed :
         {u"1,000"_s, u"1.000"_s, u"2.5e3"_s, u"-500"_s, u"１２３４５６７"_s}) {
        const QString settled = normaliseAmount(typed).text;
        EXPECT_EQ(QString::number(amountYen(settled)), settled) << typed.toStdString();
        EXPECT_EQ(amountYen(settled) % 100, 0) << typed.toStdString();
    }
}

TEST(AmountBox, TypingFiveThenZeroIntoAnEmptiedBoxGivesFiveThousand) {
    Settings settings;
    EditorState state;
    changeAmount(state, u"5"_s, settings);
    ASSERT_EQ(state.amount, u"500"_s);
    // The next key lands at the caret.
    changeAmount(state,
                 state.amount.left(state.amountCaret) + u'0' + state.amount.mid(state.amountCaret),
                 settings);
    EXPECT_EQ(state.amount, u"5000"_s);
    EXPECT_EQ(settings.Money, u"5000"_s);
}

TEST(AmountBox, KeypadTypesIntoTheHundredsPlace) {
    const struct {
        QString before;
        int key;
        QString after;
        bool accepted;
    } cases[] = {
        {u""_s, 5, u"500"_s, true},           {u"500"_s, 3, u"5300"_s, true},
        {u"5300"_s, 7, u"53700"_s, true},     {u"12300"_s, 4, u"123400"_s, true},
        {u"123400"_s, 9, u"123400"_s, false}, {u"500"_s, 10, u""_s, true},
        {u""_s, 0, u"100"_s, true},
    };
    for (const auto& c : cases) {
        Settings settings;
        EditorState state;
        state.amount = c.before;
        EXPECT_EQ(pressKeypad(state, c.key, settings), c.accepted) << c.before.toStdString();
        EXPECT_EQ(state.amount, c.after) << c.before.toStdString() << " key " << c.key;
        EXPECT_EQ(settings.Money, c.accepted ? c.after : QString());
    }
}
