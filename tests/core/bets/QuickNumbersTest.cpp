#include "bets/QuickNumbers.h"
#include "app/TextValue.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace Qt::StringLiterals;

TEST(QuickNumbers, GiveWhatTheSharedFunctionsGive) {
    for (const QString& text :
         {u""_s, u"0"_s, u"7"_s, u"007"_s, u"1000"_s, u"999999999"_s, u"1234567890"_s, u"12.5"_s,
          u"11R"_s, u"-3"_s, u"+3"_s, u" 5"_s, u"3 5"_s, u"1e3"_s, u"&H1F"_s, u"１２"_s, u"R1"_s})
        EXPECT_EQ(quickNumericValue(text), numericValue(text)) << text.toStdString();
    for (double value : {0.0, -0.0, 3.0, -3.0, 12.5, 999999999.0, 1e9, 1e12 + 0.5, 1e20})
        EXPECT_EQ(quickNumberText(value), numberText(value)) << value;
}
