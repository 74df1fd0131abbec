#include "pat/MeetingInfo.h"
#include "PatFileWriter.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// Collects Qt's warnings while it lives.
class WarningCatcher {
  public:
    WarningCatcher() { m_previous = qInstallMessageHandler(&WarningCatcher::record); }
    ~WarningCatcher() {
        qInstallMessageHandler(m_previous);
        caught().clear();
    }
    static QStringList& caught() {
        static QStringList messages;
        return messages;
    }

  private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) {
        caught().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

class MeetingFolderTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString patDir() const { return dir.path() + u'/'; }
};

} // namespace

TEST_F(MeetingFolderTest, AGarbledDateIsNoDateButTheMeetingIsRead) {
    // Years and months far beyond any integer ("7e9"), or no number at all.
    const QByteArray dates[] = {"7e9 0106", "9e99    ", "2024e901", "-7e9ab12"};
    for (const QByteArray& date : dates) {
        QByteArray record = meetingInfoRecord(meetingDay(u"中山", 8));
        record.replace(0, date.size(), date);
        writeDataFile(patDir(), u"Uy-a.jra"_s, record);
        const MeetingTable table = ReadMeetingInfo(patDir());
        ASSERT_EQ(table.meetings.size(), 1u) << date.constData();
        EXPECT_EQ(table.meetings[0].name, QString::fromUtf16(u"中山８日"));
        EXPECT_EQ(table.meetings[0].saleKind, kAdvanceSale) << date.constData();
    }
}

TEST_F(MeetingFolderTest, APipeOrADeviceInPlaceOfAMeetingFileIsSkippedWithoutAWord) {
    writeMeetingInfo(patDir(), u'b', meetingDay(u"阪神", 4));
    ASSERT_EQ(::mkfifo(QFile::encodeName(patDir() + u"Uy-a.jra"_s).constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(patDir() + u"Uy-c.jra"_s).constData()), 0);
    const WarningCatcher warnings;
    const MeetingTable table = ReadMeetingInfo(patDir());
    ASSERT_EQ(table.meetings.size(), 1u);
    EXPECT_EQ(table.meetings[0].name, QString::fromUtf16(u"阪神４日"));
    EXPECT_TRUE(table.folderError.isEmpty());
    EXPECT_TRUE(WarningCatcher::caught().isEmpty())
        << WarningCatcher::caught().join(u'\n').toStdString();
}

TEST_F(MeetingFolderTest, AFolderThatCannotBeListedSaysWhy) {
    const QString file = patDir() + u"file"_s;
    writeDataFile(patDir(), u"file"_s, "x");
    const struct {
        QString folder;
        const char16_t* why;
    } cases[] = {
        {patDir() + u"missing/"_s, u"no such folder"},
        {file, u"not a folder"},
    };
    for (const auto& c : cases) {
        const MeetingTable table = ReadMeetingInfo(c.folder);
        EXPECT_TRUE(table.meetings.empty());
        EXPECT_TRUE(table.folderError.contains(c.folder)) << table.folderError.toStdString();
        EXPECT_TRUE(table.folderError.contains(QString::fromUtf16(c.why)))
            << table.folderError.toStdString();
    }
    EXPECT_TRUE(ReadMeetingInfo(patDir()).folderError.isEmpty());
}

TEST_F(MeetingFolderTest, AFolderThatMayNotBeReadSaysSo) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "every folder may be read by root";
    const QString locked = patDir() + u"locked/"_s;
    writeMeetingInfo(locked, u'a', meetingDay(u"中山", 8));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    const MeetingTable table = ReadMeetingInfo(locked);
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    EXPECT_TRUE(table.meetings.empty());
    EXPECT_TRUE(table.folderError.contains(u"may not be read")) << table.folderError.toStdString();
}
