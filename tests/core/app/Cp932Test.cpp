#include "app/Cp932.h"

#include <gtest/gtest.h>

using namespace morv;

TEST(Cp932, RoundTripsTheCharactersThatDifferBetweenTables) {
    const struct {
        const char16_t* text;
        QByteArray bytes;
    } cases[] = {
        {u"～", QByteArray("\x81\x60")},
        {u"－", QByteArray("\x81\x7C")},
        {u"∥", QByteArray("\x81\x61")},
        {u"￢", QByteArray("\x81\xCA")},
        {u"①", QByteArray("\x87\x40")},
        {u"Ⅰ", QByteArray("\x87\x54")},
        {u"㈱", QByteArray("\x87\x8A")},
        {u"ｶﾞ", QByteArray("\xB6\xDE")},
        {u"ﾜｲﾄﾞ", QByteArray("\xDC\xB2\xC4\xDE")},
        {u"単勝", QByteArray("\x92\x50\x8F\x9F")},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(cp932::encode(text), c.bytes) << text.toStdString();
        EXPECT_EQ(cp932::decode(c.bytes), text) << text.toStdString();
    }
}

TEST(Cp932, BadInputBecomesOneReplacementCharacterAndSwallowsNothing) {
    const struct {
        QByteArray bytes;
        const char16_t* text;
    } cases[] = {
        {QByteArray("AB\x82"), u"AB\uFFFD"}, // a lead byte cut off at the field's end
        {QByteArray("\x82"
                    "1"),
         u"\uFFFD"
         "1"}, // a lead byte before a byte that cannot follow it
        {QByteArray("\x80"
                    "1"),
         u"\uFFFD"
         "1"}, // a byte that is no character
        {QByteArray("\xFD\xFE\xFF"), u"\uFFFD\uFFFD\uFFFD"},
        {QByteArray("\x85\x40"), u"\uFFFD"}, // an unassigned pair
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp932::decode(c.bytes), QString::fromUtf16(c.text)) << c.bytes.toHex().data();
}

TEST(Cp932, FieldsDecodeOnTheirOwn) {
    // The cut lead byte of the first field does not eat the first byte of the second.
    const QByteArray record("\x92\x50\x92"
                            "12");
    EXPECT_EQ(cp932::decode(record.left(3)), QString::fromUtf16(u"単\uFFFD"));
    EXPECT_EQ(cp932::decode(record.mid(3)), u"12");
}

TEST(Cp932, LookAlikesOutsideTheCodePageAreWrittenAsTheCharactersItHas) {
    const struct {
        const char16_t* text;
        QByteArray bytes;
    } cases[] = {
        {u"〜", QByteArray("\x81\x60")}, {u"−", QByteArray("\x81\x7C")},
        {u"‖", QByteArray("\x81\x61")},  {u"¬", QByteArray("\x81\xCA")},
        {u"¥", QByteArray("\\")},        {u"—", QByteArray("\x81\x5C")},
        {u"😀", QByteArray("?")},         {u"한", QByteArray("?")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp932::encode(QString::fromUtf16(c.text)), c.bytes);
}

TEST(Cp932, TellsWhichTextsItWritesExactly) {
    for (const char16_t* text : {u"/home/user/馬券/", u"～ＡＢｶﾞ①㈱", u"C:\\pat\\", u""})
        EXPECT_TRUE(cp932::encodesExactly(text)) << QString::fromUtf16(text).toStdString();
    // Look-alikes are written as other characters, the rest as "?".
    for (const char16_t* text : {u"/home/〜/", u"josé", u"¥", u"?😀", u"한"})
        EXPECT_FALSE(cp932::encodesExactly(text)) << QString::fromUtf16(text).toStdString();
}
