#include "racedata/FieldCut.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace Qt::Literals::StringLiterals;

TEST(FieldCut, EachCutKeepsItsBytesNarrowsAndTrimsByMode) {
    struct Case {
        const char* what;
        FieldCut cut;
        QString field;
        int mode;
        QString text;
    };
    for (const Case& c : {
             Case{"jockey, 8 bytes cut to 6", kJvanPersonCut, u"横山典弘"_s, 0, u"横山典"_s},
             Case{"full-width letters narrowed", kJvanPersonCut, u"Ｍ．デムーロ"_s, 0, u"M.ﾃﾞ"_s},
             Case{"untrimmed", kJvanPersonCut, u"武 豊   "_s, 1, u"武 豊 "_s},
             Case{"trimmed", kJvanPersonCut, u"武 豊   "_s, 0, u"武 豊"_s},
             Case{"full-width blank narrowed then trimmed", kJvanPersonCut, u"武　豊　"_s, 0,
                  u"武 豊"_s},
             Case{"one width: no mode 2", kJvanPersonCut, u"横山典弘"_s, 2, u""_s},
             Case{"no mode 4", kJvanHorseCut, u"サクラ"_s, 4, u""_s},
             Case{"no mode -1", kJvanHorseCut, u"サクラ"_s, -1, u""_s},
             Case{"horse, 18 bytes", kJvanHorseCut, u"サクラバクシンオーメイショウドトウ"_s, 0,
                  u"ｻｸﾗﾊﾞｸｼﾝｵｰ"_s},
             Case{"horse, 36 bytes", kJvanHorseCut, u"サクラバクシンオーメイショウドトウ"_s, 2,
                  u"ｻｸﾗﾊﾞｸｼﾝｵｰﾒｲｼｮｳﾄﾞﾄｳ"_s},
             Case{"horse, 36 bytes untrimmed", kJvanHorseCut, u"サクラ    "_s, 3, u"ｻｸﾗ    "_s},
             Case{"owner: no narrowing", kOwnerCut, u"（有）ＡＢＣ牧場  "_s, 0,
                  u"（有）ＡＢＣ牧場"_s},
             Case{"owner untrimmed", kOwnerCut, u"ＡＢＣ "_s, 1, u"ＡＢＣ "_s},
             Case{"KOL horse, 30 bytes", kKolHorseCut, u"アイウエオカキクケコサシスセソタチ"_s, 0,
                  u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ"_s},
             Case{"KOL person, 8 bytes", kKolPersonCut, u"ＡＢＣＤＥ"_s, 0, u"ＡＢＣＤ"_s},
             Case{"KOL person, 32 bytes", kKolPersonCut, u"ＡＢＣＤＥ  "_s, 3, u"ＡＢＣＤＥ  "_s},
             Case{"KOL text, 20 bytes", kKolText20Cut, u"あいうえおかきくけこさ"_s, 0,
                  u"あいうえおかきくけこ"_s},
             Case{"KOL text, 48 bytes", kKolText48Cut, u" 短い "_s, 0, u"短い"_s},
         })
        EXPECT_EQ(CutField(c.cut, c.field, c.mode), c.text) << c.what;
}

TEST(FieldCut, ACharacterTheLimitWouldCutInHalfIsLeftOut) {
    // ｱ takes one byte, so the 6-byte limit falls inside 典.
    EXPECT_EQ(LeadingBytes(u"ｱ横山典弘", 6), u"ｱ横山");
    EXPECT_EQ(CutField(kJvanPersonCut, u"ｱ横山典弘", 1), u"ｱ横山");
    EXPECT_EQ(LeadingBytes(u"横山", 4), u"横山");
    EXPECT_EQ(LeadingBytes(u"横山", 3), u"横");
    EXPECT_EQ(LeadingBytes(u"横山", 0), u"");
    EXPECT_EQ(LeadingBytes(u"", 6), u"");
}
