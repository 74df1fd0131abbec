#include "app/SettingLines.h"

#include "TextFileWriter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace Qt::StringLiterals;

namespace {

class SettingLinesTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Morv.ini")); }

    SettingLines read(const QStringList& lines, QByteArrayView lineEnd = "\r\n") {
        EXPECT_TRUE(test::writeCp932Lines(path(), lines, lineEnd));
        return ReadSettingLines(path());
    }
};

TEST_F(SettingLinesTest, FindsValuesByKeyText) {
    const SettingLines table = read({
        u"PatDir=/header/"_s, // line 0 is the section header and never looked at
        u"BetDir=/first/"_s,
        u"  ; BetDir=/second/"_s, // any line holding the key matches; the last one wins
        u"Money=a=b"_s,           // the value starts after the first "="
        u"betdir=/lower/"_s,      // keys are case-sensitive
        u"NoEquals"_s,
        u"KolDir=/馬券/"_s,
    });
    ASSERT_TRUE(table.exists);
    EXPECT_EQ(SettingValue(table, u"PatDir="), QString());
    EXPECT_EQ(SettingValue(table, u"BetDir="), u"/second/"_s);
    EXPECT_EQ(SettingValue(table, u"Money="), u"a=b"_s);
    EXPECT_EQ(SettingValue(table, u"NoEquals"), u"NoEquals"_s);
    EXPECT_EQ(SettingValue(table, u"KolDir="), u"/馬券/"_s);
    EXPECT_EQ(SettingValue(table, u"WarsDir="), QString());
}

TEST_F(SettingLinesTest, AcceptsEveryLineEnd) {
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        const SettingLines table = read({u"[h]"_s, u"A=1"_s, u""_s, u"B=2"_s}, lineEnd);
        ASSERT_EQ(table.lines.size(), 4) << lineEnd;
        EXPECT_EQ(table.lines[1].text, u"A=1"_s);
        EXPECT_EQ(table.lines[2].text, QString());
        EXPECT_EQ(table.lines[3].value, u"2"_s);
    }
}

TEST_F(SettingLinesTest, ReadsALastLineWithoutLineEnd) {
    const SettingLines table = read({u"[h]\r\nA=1\nB=2"_s}, "");
    ASSERT_EQ(table.lines.size(), 3);
    EXPECT_EQ(SettingValue(table, u"B="), u"2"_s);
}

TEST_F(SettingLinesTest, ReadsAtMostOneHundredLines) {
    QStringList lines{u"[h]"_s};
    for (int i = 1; i <= 100; ++i)
        lines.append(QStringLiteral("Line%1=%1").arg(i));
    const SettingLines table = read(lines);
    EXPECT_EQ(table.lines.size(), 100);
    EXPECT_EQ(SettingValue(table, u"Line99="), u"99"_s);
    EXPECT_EQ(SettingValue(table, u"Line100="), QString());
}

TEST_F(SettingLinesTest, MissingFileGivesAnEmptyTable) {
    const SettingLines table = ReadSettingLines(path());
    EXPECT_FALSE(table.exists);
    EXPECT_TRUE(table.error.isEmpty());
    EXPECT_TRUE(table.lines.isEmpty());
}

TEST_F(SettingLinesTest, UnreadableFileIsAnError) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Morv.ini")));
    const SettingLines table = ReadSettingLines(path());
    EXPECT_TRUE(table.exists);
    EXPECT_FALSE(table.error.isEmpty());
}

TEST_F(SettingLinesTest, AByteOrderMarkMakesTheFileUtf8) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF[S]\nA=caf\xC3\xA9\r\nB=\xE3\x80\x9C\rC=x");
    file.close();
    const SettingLines table = ReadSettingLines(path());
    ASSERT_EQ(table.lines.size(), 4);
    EXPECT_EQ(table.lines[0].text, u"[S]"_s);
    EXPECT_EQ(SettingValue(table, u"A="), u"café"_s);
    EXPECT_EQ(SettingValue(table, u"B="), u"〜"_s);
    EXPECT_EQ(SettingValue(table, u"C="), u"x"_s);
}

} // namespace
