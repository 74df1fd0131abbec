#include "pat/PatNumberFile.h"
#include "QtPrinters.h"
#include "TextFileWriter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;

namespace {

class PatNumberFileTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString patDir() const { return dir.path() + u'/'; }
    QString read(const QStringList& lines, const QString& name = kPatNumberFile) {
        EXPECT_TRUE(writeCp932Lines(patDir() + name, lines));
        return readPatNumberFile(patDir());
    }
};

} // namespace

TEST_F(PatNumberFileTest, WrittenNumberReadsBackAndIsNotStoredInTheClear) {
    ASSERT_TRUE(writePatNumberFile(patDir(), u"12345670"));
    EXPECT_EQ(readPatNumberFile(patDir()), u"12345670");

    QFile file(patDir() + kPatNumberFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\"ihgfedcj\"\r\n"));
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(PatNumberFileTest, RefusesToWriteANumberThatIsNotEightDigits) {
    for (const char16_t* number : {u"1234567", u"123456789", u"1234567x", u""})
        EXPECT_FALSE(writePatNumberFile(patDir(), number))
            << QStringView(number).toString().toStdString();
    EXPECT_FALSE(QFile::exists(patDir() + kPatNumberFile));
}

TEST_F(PatNumberFileTest, TheLastItemOfTheFileCounts) {
    struct Case {
        QStringList lines;
        const char16_t* number;
    };
    const Case cases[] = {
        {{u"\"ihgfedcj\""_qs}, u"12345670"},
        {{u"jjjjjjjj"_qs}, u"00000000"},
        {{u"aaaaaaaa"_qs}, u"99999999"},
        {{u"\"jjjjjjjj\",\"ihgfedcj\""_qs}, u"12345670"},
        {{u"jjjjjjjj"_qs, u"  ihgfedcj  "_qs, u""_qs}, u"12345670"},
        {{u"\"ihgf,edc\""_qs}, u""},     // a quoted comma belongs to the item
        {{u"ihgfedcj,\"\""_qs}, u""},    // an empty last item
        {{u"ihgfedcj,"_qs}, u""},        // as is a trailing comma
        {{u"ihgfedc"_qs}, u""},          // 7 characters
        {{u"ihgfedcja"_qs}, u""},        // 9 characters
        {{u"ihgfedck"_qs}, u""},         // "k" stands for no digit
        {{u"ihgfed`j"_qs}, u""},         // nor does "`"
        {{u"ＩＨＧＦＥＤＣＪ"_qs}, u""}, // full-width letters
        {{}, u""},                       // an empty file
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(c.lines), QStringView(c.number).toString())
            << c.lines.join(u'|').toStdString();
}

TEST_F(PatNumberFileTest, FileNameMatchesWhateverItsCaseAndAMissingFileGivesNoNumber) {
    EXPECT_EQ(readPatNumberFile(patDir()), QString());
    EXPECT_EQ(read({u"ihgfedcj"_qs}, kPatNumberFile.toUpper()), u"12345670");
}
