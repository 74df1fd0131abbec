#include "app/AmountText.h"

#include <gtest/gtest.h>

using namespace morv;

TEST(AmountText, DigitsWithThousandsSeparatorsAreAmountsAndNothingElseIs) {
    const struct {
        const char16_t* text;
        qint64 yen;
    } cases[] = {
        {u"1000", 1000},
        {u"150", 150},
        {u" 300 ", 300},
        {u"0500", 500},
        {u"1,000", 1000},
        {u"12,345,678", 12345678},
        {u"１，０００", 1000},
        {u"１２００", 1200},
        {u"0", 0},
        {u"", 0},
        {u"1,0000", 0},
        {u"10,00", 0},
        {u",100", 0},
        {u"1,000,", 0},
        {u"1.000", 0},
        {u"2.5e3", 0},
        {u"-500", 0},
        {u"+500", 0},
        {u"500円", 0},
        {u"1 000", 0},
        {u"&H100", 0},
        {u"999999999999999", 999999999999999},
        {u"9999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(amountYen(QString::fromUtf16(c.text)), c.yen)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(AmountText, DigitsAreThoseOfTheAmountWithoutSeparators) {
    EXPECT_EQ(amountDigits(u"１２，３４５"), QStringLiteral("12345"));
    EXPECT_EQ(amountDigits(u"0500"), QStringLiteral("0500"));
    EXPECT_EQ(amountDigits(u"12.5"), std::nullopt);
    EXPECT_EQ(amountDigits(u"  "), std::nullopt);
}
