#include "accounts/NoteBetFiles.h"
#include "app/Cp932.h"
#include "pat/MeetingInfo.h"
#include "QtPrinters.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>

using namespace morv;
using namespace Qt::StringLiterals;

namespace {

MeetingTable meetingOn(const QString& year, const QString& month, const QString& day) {
    MeetingTable table;
    MeetingInfo meeting;
    meeting.year = year;
    meeting.month = month;
    meeting.day = day;
    table.meetings.push_back(meeting);
    return table;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace

TEST(NoteBetFileDates, NineDaysAroundTodayWithTheMeetingDayChosen) {
    const QStringList dates = NoteFileDates(QDate(2024, 3, 2));
    EXPECT_EQ(dates, QStringList({u"2024/02/26"_s, u"2024/02/27"_s, u"2024/02/28"_s,
                                  u"2024/02/29"_s, u"2024/03/01"_s, u"2024/03/02"_s,
                                  u"2024/03/03"_s, u"2024/03/04"_s, u"2024/03/05"_s}));
    EXPECT_EQ(MeetingDayItem(dates, meetingOn(u"2024"_s, u"03"_s, u"02"_s)), 5);
    EXPECT_EQ(MeetingDayItem(dates, meetingOn(u"2024"_s, u"03"_s, u"05"_s)), 8);
    // A meeting day outside the nine days, or none, leaves the first item.
    EXPECT_EQ(MeetingDayItem(dates, meetingOn(u"2024"_s, u"03"_s, u"09"_s)), 0);
    EXPECT_EQ(MeetingDayItem(dates, MeetingTable()), 0);

    EXPECT_EQ(FileDateYymmdd(u"2024/02/29"_s), u"240229");
    EXPECT_EQ(FileDateItemOfName(dates, u"24030103.bet"_s), 4);
    EXPECT_EQ(FileDateItemOfName(dates, u"240301"_s), 4);
    EXPECT_EQ(FileDateItemOfName(dates, u"24030"_s), -1);
    EXPECT_EQ(FileDateItemOfName(dates, u"memo.txt"_s), -1);
}

TEST(NoteBetFileNames, TheNextNumberFollowsTheDaysTwelveCharacterBetFiles) {
    const struct {
        QStringList files;
        const char16_t* next;
    } cases[] = {
        {{}, u"24121801.bet"},
        {{u"24121801.bet"_s, u"24121802.bet"_s, u"24121803.bet"_s}, u"24121804.bet"},
        // Eleven characters: not one of the dated files.
        {{u"2412181.bet"_s}, u"24121801.bet"},
        {{u"24121801.bet"_s, u"2412182.bet"_s, u"241218001.bet"_s}, u"24121802.bet"},
        // Any letter case; any twelve-character name of the day; other days and kinds not.
        {{u"24121801.BET"_s, u"241218ab.Bet"_s, u"24121701.bet"_s, u"24121801.csv"_s},
         u"24121803.bet"},
        {{u"24121801.bet"_s, u"24121802.bet"_s, u"24121803.bet"_s, u"24121804.bet"_s,
          u"24121805.bet"_s, u"24121806.bet"_s, u"24121807.bet"_s, u"24121808.bet"_s,
          u"24121809.bet"_s},
         u"24121810.bet"},
        // A number left free by a deleted file is passed over when the next is taken: the
        // count alone would name 24121804.bet and overwrite it.
        {{u"24121801.bet"_s, u"24121802.bet"_s, u"24121804.bet"_s}, u"24121805.bet"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        for (const QString& name : c.files)
            writeBytes(dir.filePath(name), "x\r\n");
        EXPECT_EQ(NextBetFilePath(dir.path(), u"241218"_s),
                  dir.path() + u'/' + QString::fromUtf16(c.next))
            << c.files.join(u' ').toStdString();
    }
}

TEST(NoteBetFileDialogs, FiltersTitlesAndFolders) {
    const NoteFileDialog open = NoteOpenDialog(u"/bets/"_s, u"241218"_s);
    EXPECT_EQ(open.title, u"ファイルを開く");
    EXPECT_EQ(open.folder, u"/bets/");
    EXPECT_TRUE(open.fileName.isEmpty());
    EXPECT_EQ(open.filter, u"当日ﾌｧｲﾙ (241218*.bet)|241218*.bet|全日ﾌｧｲﾙ (*.bet,*.csv)|"
                           u"*.bet;*.csv|全てのﾌｧｲﾙ (*.*)|*.*");

    const NoteFileDialog saveAs = NoteSaveAsDialog(u"/prog/"_s, u"2024年12月18日"_s);
    EXPECT_EQ(saveAs.title, u"名前を付けて保存");
    EXPECT_EQ(saveAs.folder, u"/prog/");
    EXPECT_EQ(saveAs.fileName, u"2024年12月18日");
    EXPECT_EQ(saveAs.filter, u"ﾃｷｽﾄﾌｧｲﾙ (*.txt)|*.txt|ﾍﾞｯﾄﾌｧｲﾙ (*.bet)|*.bet|"
                             u"ｶﾝﾏﾌｧｲﾙ (*.csv)|*.csv|全てのﾌｧｲﾙ (*.*)|*.*");
}

TEST(NoteBetFileText, ReadAsLinesEndingInCrLfFromCodePage932OrUtf8) {
    QTemporaryDir dir;
    const QString text = u" 中山 11R 馬連 ｱｲｳ  3- 5   12.3    300"_s;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cp932 with CR LF", cp932::encode(text) + "\r\nend\r\n"},
        {"cp932 with LF, no last line end", cp932::encode(text) + "\nend"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + text.toUtf8() + "\r\nend\r\n"},
        {"UTF-8", text.toUtf8() + "\nend\n"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(u"note.bet"_s);
        writeBytes(path, c.bytes);
        const NoteFileRead read = ReadNoteFile(path);
        EXPECT_TRUE(read.error.isEmpty()) << c.name;
        EXPECT_EQ(read.text, text + u"\r\nend\r\n"_s) << c.name;
    }
    const NoteFileRead missing = ReadNoteFile(dir.filePath(u"none.bet"_s));
    EXPECT_TRUE(missing.text.isEmpty());
    EXPECT_EQ(missing.error, dir.filePath(u"none.bet"_s) + u": does not exist"_s);
}

TEST(NoteBetFileText, WrittenInCodePage932EndingInOneLineEnd) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"24121801.bet"_s);
    EXPECT_TRUE(WriteNoteFile(path, u"  中山\r\n 11R 単勝  ｱ"_s).isEmpty());
    EXPECT_EQ(contentOf(path), cp932::encode(u"  中山\r\n 11R 単勝  ｱ\r\n"));

    // What was opened and saved again comes out as it was: no blank line grows at its end.
    writeBytes(path, cp932::encode(u"a\r\n\r\nｶﾞ\r\n"));
    const NoteFileRead read = ReadNoteFile(path);
    EXPECT_TRUE(WriteNoteFile(path, read.text).isEmpty());
    EXPECT_EQ(contentOf(path), cp932::encode(u"a\r\n\r\nｶﾞ\r\n"));
}

TEST(NoteBetFileText, ATextCodePage932CannotHoldIsKeptWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"24121801.bet"_s);
    const QString text = u"中山 11R 馬連 3-5 500 josé ☃\r\n"_s;
    EXPECT_TRUE(WriteNoteFile(path, text).isEmpty());
    EXPECT_TRUE(contentOf(path).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(ReadNoteFile(path).text, text);
}

TEST(NoteBetFileText, AFailedWriteSaysWhyAndLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"24121801.bet"_s);
    writeBytes(path, "old bets\r\n");

    const QString inMissingFolder = dir.filePath(u"none/24121801.bet"_s);
    EXPECT_TRUE(WriteNoteFile(inMissingFolder, u"bets"_s).startsWith(inMissingFolder + u": "_s));
    EXPECT_EQ(WriteNoteFile(dir.path(), u"bets"_s), dir.path() + u": is a folder, not a file"_s);

    // The disk fills up halfway through the new file: the old one stays as it was.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = WriteNoteFile(path, QString(200, u'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_TRUE(error.startsWith(path + u": "_s)) << error.toStdString();
    EXPECT_EQ(contentOf(path), "old bets\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({u"24121801.bet"_s}));
}
