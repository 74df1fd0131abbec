#include "app/FileLookup.h"
#include "app/FixedRecord.h"
#include "app/FolderListing.h"
#include "app/Formats.h"
#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "app/Width.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace Qt::StringLiterals;

TEST(Width, NarrowsAndWidensLettersDigitsBlanksAndKatakana) {
    const struct {
        const char16_t* full;
        const char16_t* half;
    } cases[] = {
        {u"ワイド", u"ﾜｲﾄﾞ"},   {u"ガ", u"ｶﾞ"},      {u"パドック", u"ﾊﾟﾄﾞｯｸ"},
        {u"ＷＩＤＥ", u"WIDE"}, {u"１１Ｒ", u"11R"}, {u"　", u" "},
        {u"ー", u"ｰ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(width::narrow(QString::fromUtf16(c.full)), QString::fromUtf16(c.half));
        EXPECT_EQ(width::widen(QString::fromUtf16(c.half)), QString::fromUtf16(c.full));
    }
    EXPECT_EQ(width::narrow(u"中山８日 ひらがな"), QString::fromUtf16(u"中山8日 ひらがな"));
    EXPECT_EQ(width::widen(u"東京5日"), QString::fromUtf16(u"東京５日"));
}

// ASCII, digits, blanks and kanji take a quick path; a katakana in the same text sends the whole
// text through the full rules, which must give the same forms.
TEST(Width, TheQuickPathAgreesWithTheFullRules) {
    const std::pair<char16_t, char16_t> ranges[] = {
        {0x0000, 0x1FFF}, {0x3000, 0x3000}, {0x3041, 0x3096}, {0x4E00, 0x9FFF}, {0xFF01, 0xFF5E}};
    for (const auto& [from, to] : ranges)
        for (char32_t u = from; u <= to; ++u) {
            const QString c = QChar(char16_t(u));
            ASSERT_EQ(width::narrow(c + u"ア"_s), width::narrow(c) + u"ｱ"_s) << int(u);
            ASSERT_EQ(width::widen(c + u"ｱ"_s), width::widen(c) + u"ア"_s) << int(u);
        }
}

TEST(TextValue, NumericValueTakesTheLeadingNumber) {
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"", 0},         {u"abc", 0},          {u"R12", 0}, {u"12R", 12},
        {u" 1 2 3", 123}, {u"-12.5abc", -12.5}, {u"+7", 7},  {u".5", 0.5},
        {u"3.", 3},       {u"1e3", 1000},       {u"2E", 2},  {u"1.5D2", 150},
        {u"&H1F", 31},    {u"&o17", 15},        {u"&X1", 0}, {u"07", 7},
        {u"1,000", 1},    {u"１２", 0},         {u".", 0},   {u"-", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(TextValue, IntegersRoundHalvesToEvenAndStayInRange) {
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(3.5), 4);
    EXPECT_EQ(toInt16(-2.5), -2);
    EXPECT_EQ(toInt16(99999), 32767);
    EXPECT_EQ(toInt16(-99999), -32768);
    EXPECT_EQ(toInt32(1e12), 2147483647);
}

TEST(TextValue, NumberTextIsPlainDecimal) {
    EXPECT_EQ(numberText(1500), u"1500");
    EXPECT_EQ(numberText(12.5), u"12.5");
    EXPECT_EQ(numberText(-3), u"-3");
    EXPECT_EQ(numberText(0), u"0");
    EXPECT_EQ(numberText(0.1 + 0.2), u"0.3");
    EXPECT_EQ(numberText(123456789012), u"123456789012");
}

TEST(Formats, NumberPatterns) {
    const struct {
        double value;
        const char16_t* pattern;
        const char16_t* text;
    } cases[] = {
        {1234567, u"#,##0", u"1,234,567"},
        {0, u"#,##0", u"0"},
        {-1500, u"#,##0", u"-1,500"},
        {0, u"#,###", u""},
        {999, u"#,###", u"999"},
        {12.34, u"0.0", u"12.3"},
        {0.25, u"0.0", u"0.3"},
        {2.45, u"0.0", u"2.5"},
        {7, u"00", u"07"},
        {123, u"00", u"123"},
        {5, u"000", u"005"},
        {4.5, u"0", u"5"},
        {-0.04, u"0.0", u"0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), QString::fromUtf16(c.text))
            << c.value << " " << QString::fromUtf16(c.pattern).toStdString();
}

TEST(Formats, DatePatterns) {
    const QDate date(2026, 3, 8);
    EXPECT_EQ(formatDate(date, u"yymmdd"), u"260308");
    EXPECT_EQ(formatDate(date, u"yy/mm/dd"), u"26/03/08");
    EXPECT_EQ(formatDate(date, u"yyyy/mm/dd"), u"2026/03/08");
}

TEST(TextLayout, RightAlignAndPairText) {
    EXPECT_EQ(RightAlign(u"07", AlignMode::Numeric, 2), u" 7");
    EXPECT_EQ(RightAlign(u"", AlignMode::Numeric, 4), u"");
    EXPECT_EQ(RightAlign(u" １２ ", AlignMode::Narrow, 4), u"  12");
    EXPECT_EQ(RightAlign(u"12.5", AlignMode::AsIs, 6), u"  12.5");
    EXPECT_EQ(RightAlign(u"12345", AlignMode::AsIs, 3), u"12345");
    EXPECT_EQ(PairText(u"3", u"5"), u" 3-5 ");
    EXPECT_EQ(PairText(u"12", u"3"), u"12-3 ");
    EXPECT_EQ(PairText(u" 3", u"12"), u" 3-12");
}

TEST(TextLayout, ByteWiseSubstrings) {
    const QString types = QString::fromUtf16(u"単勝複勝枠連馬連ﾜｲﾄﾞ");
    EXPECT_EQ(ByteMid(types, 1, 4), QString::fromUtf16(u"単勝"));
    EXPECT_EQ(ByteMid(types, 17, 4), QString::fromUtf16(u"ﾜｲﾄﾞ"));
    EXPECT_EQ(ByteMid(types, 17, 40), QString::fromUtf16(u"ﾜｲﾄﾞ"));
    EXPECT_EQ(ByteMid(types, 99, 4), u"");
    EXPECT_EQ(DoubleByteMid(types, 3, 2), QString::fromUtf16(u"複勝"));
    // A cut through a kanji gives its stray bytes as they decode, never a crash: the trail byte
    // of 単 reads as "P", the lead byte of 勝 alone as a replacement character.
    EXPECT_EQ(ByteMid(types, 2, 2), QString::fromUtf16(u"P\uFFFD"));
}

TEST(FixedRecord, ShortFilesReadAsIfPaddedWithBlanks) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rec.jra"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("2026\x92\x86\x8E\x52"
                          "AB"));
    file.close();

    const auto record = readRecord(path, 20);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->length(), 20);
    EXPECT_EQ(record->text(0, 4), u"2026");
    EXPECT_EQ(record->text(4, 4), QString::fromUtf16(u"中山"));
    EXPECT_EQ(record->text(8, 6), u"AB    ");
    EXPECT_EQ(record->trimmed(8, 6), u"AB");
    EXPECT_EQ(record->text(18, 10), u"  ");
    EXPECT_EQ(record->text(30, 4), u"");
    EXPECT_EQ(readRecord(path, 20, 2)->trimmed(0, 20), u"");
    EXPECT_FALSE(readRecord(dir.filePath(QStringLiteral("missing.jra")), 20).has_value());
}

TEST(FileLookup, NamesMatchWithoutRegardToCase) {
    QTemporaryDir dir;
    for (const char* name : {"DE-54B.JRA", "de-111.jra", "Zo-54B.jra", "x.Uma"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString folder = dir.path() + u'/';
    EXPECT_EQ(findFile(folder, QStringLiteral("De-54B.jra")),
              folder + QStringLiteral("DE-54B.JRA"));
    EXPECT_EQ(findFile(dir.path(), QStringLiteral("x.Uma")), folder + QStringLiteral("x.Uma"));
    EXPECT_EQ(findFile(folder, QStringLiteral("Ut-54B.jra")), u"");
    EXPECT_EQ(findFiles(folder, QStringLiteral("De-*.jra")).size(), 2);
    EXPECT_EQ(findFiles(folder, QStringLiteral("*.uma")).size(), 1);

    // A listing read once finds the same paths.
    const FolderListing listing(dir.path());
    EXPECT_EQ(listing.filePath(QStringLiteral("De-54B.jra")),
              folder + QStringLiteral("DE-54B.JRA"));
    EXPECT_EQ(listing.filePath(QStringLiteral("x.Uma")), folder + QStringLiteral("x.Uma"));
    EXPECT_EQ(listing.filePath(QStringLiteral("Ut-54B.jra")), u"");
}

TEST(FileLookup, ANameAsWrittenWinsOverItsOtherCases) {
    QTemporaryDir dir;
    for (const char* name : {"ab.jra", "AB.JRA", "Ab.jra"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString folder = dir.path() + u'/';
    const FolderListing listing(folder);
    for (const char* name : {"ab.jra", "AB.JRA", "Ab.jra"}) {
        const QString path = folder + QString::fromLatin1(name);
        EXPECT_EQ(findFile(folder, QString::fromLatin1(name)), path);
        EXPECT_EQ(listing.filePath(QString::fromLatin1(name)), path);
    }
    EXPECT_EQ(findFile(folder, QStringLiteral("aB.jra")),
              listing.filePath(QStringLiteral("aB.jra")));
}

TEST(TextValue, ShortcutsForPlainNumbersAgreeWithTheGeneralPath) {
    // Whole numbers take a shortcut; texts around its edges must read as the general rule says.
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {{u"007", 7},
                 {u"999999999", 999999999},
                 {u"1234567890", 1234567890},
                 {u"3 5", 35},
                 {u" 5", 5},
                 {u"-3", -3}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numericValue(c.text), c.value);
    EXPECT_EQ(numberText(999999999), u"999999999");
    EXPECT_EQ(numberText(1e9), u"1000000000");
    EXPECT_EQ(numberText(-0.0), u"0");
    EXPECT_EQ(numberText(1e12 + 0.5), u"1000000000000.5");
}
