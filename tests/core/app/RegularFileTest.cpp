#include "app/RegularFile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace morv;
using namespace Qt::StringLiterals;

namespace {

class RegularFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile file(regular);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0123456789");
        file.close();
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }

    QTemporaryDir dir;
    QString regular = dir.filePath(u"bets.bet"_s);
    QString fifo = dir.filePath(u"fifo"_s);
};

} // namespace

TEST_F(RegularFileTest, ReadsARegularFileWhole) {
    const RegularFileRead read = readRegularFile(regular);
    EXPECT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(read.bytes, "0123456789");
    EXPECT_TRUE(readRegularFile(regular, 10).ok());
}

TEST_F(RegularFileTest, RefusesAnythingElseAndSaysWhy) {
    const struct {
        QString path;
        qint64 maxSize;
        bool exists;
        const char16_t* why;
    } cases[] = {
        {dir.filePath(u"none"_s), kMaxTextFileSize, false, u"does not exist"},
        {dir.path(), kMaxTextFileSize, true, u"is a folder, not a file"},
        {fifo, kMaxTextFileSize, true, u"is a pipe, not a regular file"},
        {u"/dev/zero"_s, kMaxTextFileSize, true, u"is a device, not a regular file"},
        {regular, 9, true, u"is too large to be read: 10 bytes, more than 9"},
    };
    for (const auto& c : cases) {
        const RegularFileRead read = readRegularFile(c.path, c.maxSize);
        EXPECT_FALSE(read.ok()) << c.path.toStdString();
        EXPECT_EQ(read.exists, c.exists) << c.path.toStdString();
        EXPECT_TRUE(read.bytes.isEmpty());
        EXPECT_EQ(read.error, c.path + u": "_s + QString::fromUtf16(c.why));
    }
}

TEST_F(RegularFileTest, OnlyANewPathOrARegularFileMayBeReplaced) {
    EXPECT_EQ(replaceRefusal(regular), QString());
    EXPECT_EQ(replaceRefusal(dir.filePath(u"new.ini"_s)), QString());
    EXPECT_EQ(replaceRefusal(u"/dev/full"_s), u"/dev/full: is a device, not a regular file"_s);
    EXPECT_EQ(replaceRefusal(fifo), fifo + u": is a pipe, not a regular file"_s);
    EXPECT_EQ(replaceRefusal(dir.path()), dir.path() + u": is a folder, not a file"_s);
}

TEST_F(RegularFileTest, WritesARegularFileWholeWithTheAccessAsked) {
    EXPECT_EQ(writeRegularFile(regular, "new"), QString());
    QFile written(regular);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "new");

    const QString secret = dir.filePath(u"Morv.ini"_s);
    EXPECT_EQ(writeRegularFile(secret, "PassWord=x", FileAccess::OwnerOnly), QString());
    EXPECT_EQ(QFile::permissions(secret) & (QFile::ReadGroup | QFile::ReadOther), 0);

    EXPECT_EQ(writeRegularFile(fifo, "x"), fifo + u": is a pipe, not a regular file"_s);
    EXPECT_TRUE(writeRegularFile(dir.filePath(u"none/x.bet"_s), "x")
                    .startsWith(dir.filePath(u"none/x.bet"_s) + u": "_s));
}
