#include "app/AmountText.h"

#include <gtest/gtest.h>
#include <QStringList>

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

namespace {

// The yen as the header defines them: the value of the digits amountDigits finds, 0 when it
// finds none or more than fifteen.
qint64 yenByRule(QStringView text) {
    const std::optional<QString> digits = amountDigits(text);
    return digits && digits->size() <= 15 ? digits->toLongLong() : 0;
}

// Every text of up to `length` characters drawn from `alphabet`.
QStringList allTexts(QStringView alphabet, int length) {
    QStringList texts{QString()};
    for (qsizetype from = 0; length-- > 0;) {
        const qsizetype to = texts.size();
        for (qsizetype i = from; i < to; ++i)
            for (QChar c : alphabet)
                texts.append(texts[i] + c);
        from = to;
    }
    return texts;
}

} // namespace

TEST(AmountText, EveryFormReadsAsTheFullRuleReadsIt) {
    // The forms of each kind, separated by '|'.
    const struct {
        const char* kind;
        const char16_t* forms;
    } cases[] = {
        {"digits", u"100|0|00|000100|99900|5"},
        {"grouped", u"1,000|1,234,567|001,000|0,000|100,000,000,000"},
        {"commas out of place", u"1,00|1,0000|12,34|1234,567|1,000,|,1000|,|,,|1,,000|1,000,00"},
        {"full-width", u"１００|１，０００|1,０００|１0０|＋１００|１e３"},
        {"blanks", u" 100|100 |\t100|100\n|　１００　|1 00|1\u00a000| |　"},
        {"empty", u""},
        {"signs", u"+100|-100|100-"},
        {"decimals", u"1.0|100.|.5|1,000.00"},
        {"exponents and others", u"1e3|1E3|0x10|&H64|100円|¥100|٣"},
        {"fifteen digits", u"999999999999999|000000000000001|999,999,999,999,999"},
        {"overlong", u"0000000000000001|1000000000000000|1,000,000,000,000,000"},
        {"far overlong", u"99999999999999999999|123456789012345678901234567890"},
    };
    for (const auto& c : cases)
        for (const QString& text : QString::fromUtf16(c.forms).split(u'|'))
            EXPECT_EQ(amountYen(text), yenByRule(text)) << c.kind << ": " << text.toStdString();
}

TEST(AmountText, EveryShortTextReadsAsTheFullRuleReadsIt) {
    for (const QString& text : allTexts(u"019, .-１", 5))
        ASSERT_EQ(amountYen(text), yenByRule(text)) << text.toStdString();
}
