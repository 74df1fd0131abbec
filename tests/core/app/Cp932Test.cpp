#include "app/Cp932.h"

#include <gtest/gtest.h>

using namespace morv;

TEST(Cp932, RoundTripsTheCharactersThatDifferBetweenTables) {
    const struct {
        const char16_t* text;
        QByteArray bytes;
    } cases[] = {
        {u"～", QByteArray("\x81\x60")}, {u"－", QByteArray("\x81\x7C")},
        {u"∥", QByteArray("\x81\x61")},  {u"￢", QByteArray("\x81\xCA")},
        {u"①", QByteArray("\x87\x40")},  {u"Ⅰ", QByteArray("\x87\x54")},
        {u"㈱", QByteArray("\x87\x8A")},  {u"ｶﾞ", QByteArray("\xB6\xDE")},
        {u"ﾜｲﾄﾞ", QByteArray("\xDC\xB2\xC4\xDE")}, {u"単勝", QByteArray("\x92\x50\x8F\x9F")},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(cp932::encode(text), c.bytes) << text.toStdString();
        EXPECT_EQ(cp932::decode(c.bytes), text) << text.toStdString();
    }
}
