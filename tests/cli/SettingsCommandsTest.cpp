#include "CliRun.h"
#include "TextFileWriter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace morv;
using namespace Qt::StringLiterals;

using morv::test::CliRun;
using morv::test::morvCli;

namespace {

class SettingsCommandsTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString ini = dir.filePath(u"Morv.ini"_s);
    QString out = dir.filePath(u"Out.ini"_s);

    void SetUp() override {
        ASSERT_TRUE(test::writeCp932Lines(ini, {
                                                   u"[Morv for JRA PAT98/95]"_s,
                                                   u"PatDir=/pat"_s,
                                                   u"BetDir=/home/user/馬券/"_s,
                                                   u"PatNum=IHGFEDCB"_s,
                                                   u"PassWord=bjedcbci"_s,
                                                   u"WaitE=5"_s,
                                                   u"WarsKindG=1"_s,
                                                   u"Money=1500"_s,
                                                   u"frmTop=-120"_s,
                                                   u"frmNoteWidth=6000"_s,
                                               }));
    }
};

TEST_F(SettingsCommandsTest, ShowPrintsEverySavedFieldInFileOrder) {
    const CliRun run = morvCli({u"settings"_s, u"show"_s, ini});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList expected = {
        u"PatDir=/pat/"_s,    u"OddsDir=/"_s,      u"BetDir=/home/user/馬券/"_s,
        u"JvanLhaDir=/"_s,    u"JvanDir=/"_s,      u"KolLhaDir=/"_s,
        u"KolDir=/"_s,        u"WarsDir=/"_s,      u"AutoPass=0"_s,
        u"PatNum=12345678"_s, u"PassWord=****"_s,  u"WaitA=0"_s,
        u"WaitB=0"_s,         u"WaitC=0"_s,        u"WaitD=0"_s,
        u"WaitE=5"_s,         u"WaitF=0"_s,        u"WaitG=0"_s,
        u"WaitH=0"_s,         u"WarsA=100"_s,      u"WarsB=100"_s,
        u"WarsC=100"_s,       u"WarsD=100"_s,      u"WarsE=100"_s,
        u"WarsF=100"_s,       u"WarsG=100"_s,      u"WarsKindA=0"_s,
        u"WarsKindB=0"_s,     u"WarsKindC=0"_s,    u"WarsKindD=0"_s,
        u"WarsKindE=0"_s,     u"WarsKindF=0"_s,    u"WarsKindG=1"_s,
        u"PatKido=0"_s,       u"PatSaiKido=0"_s,   u"OddsInput=0"_s,
        u"PatEnd=0"_s,        u"PatEndSend=0"_s,   u"ReadFile=0"_s,
        u"SoftEnd=0"_s,       u"WinNtErr=0"_s,     u"KeyLock=0"_s,
        u"Money=1500"_s,      u"UmaOdds=0"_s,      u"OddsType=0"_s,
        u"NewsType=0"_s,      u"SendCap=100000"_s, u"DayCap=300000"_s,
        u"frmTop=-120"_s,     u"frmLeft=0"_s,      u"frmBetTop=0"_s,
        u"frmBetLeft=0"_s,    u"frmOddsTop=0"_s,   u"frmOddsLeft=0"_s,
        u"frmKolTop=0"_s,     u"frmKolLeft=0"_s,   u"frmUmaTop=0"_s,
        u"frmUmaLeft=0"_s,    u"frmNinkiTop=0"_s,  u"frmNinkiLeft=0"_s,
        u"frmNoteTop=0"_s,    u"frmNoteLeft=0"_s,  u"frmNoteWidth=6000"_s,
        u"frmNoteHeight=0"_s, u"frmSchTop=0"_s,    u"frmSchLeft=0"_s,
    };
    EXPECT_EQ(run.out, expected);
}

TEST_F(SettingsCommandsTest, ShowOfAMissingFileGivesTheDefaults) {
    const CliRun run = morvCli({u"settings"_s, u"show"_s, dir.filePath(u"none.ini"_s)});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(u"PassWord="_s));
    EXPECT_TRUE(run.out.contains(u"frmNoteWidth=5670"_s));
    EXPECT_TRUE(run.out.contains(u"frmNoteHeight=3975"_s));
}

TEST_F(SettingsCommandsTest, ResaveWritesAFileThatShowsTheSame) {
    const CliRun resave = morvCli({u"settings"_s, u"resave"_s, ini, out});
    ASSERT_EQ(resave.exitCode, 0) << resave.err.toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("[Morv for JRA PAT98/95]\r\nVersion=1.2.6\r\n\r\n"));
    EXPECT_EQ(morvCli({u"settings"_s, u"show"_s, out}).out,
              morvCli({u"settings"_s, u"show"_s, ini}).out);
}

TEST_F(SettingsCommandsTest, FailuresAndBadUsage) {
    const QString unwritable = dir.filePath(u"missing/Out.ini"_s);
    const CliRun failedWrite = morvCli({u"settings"_s, u"resave"_s, ini, unwritable});
    EXPECT_EQ(failedWrite.exitCode, 1);
    EXPECT_TRUE(failedWrite.err.contains(unwritable)) << failedWrite.err.toStdString();

    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.ini"_s));
    EXPECT_EQ(morvCli({u"settings"_s, u"show"_s, dir.filePath(u"folder.ini"_s)}).exitCode, 1);

    EXPECT_EQ(morvCli({u"settings"_s, u"show"_s}).exitCode, 2);
    EXPECT_EQ(morvCli({u"settings"_s, u"show"_s, ini, out}).exitCode, 2);
    EXPECT_EQ(morvCli({u"settings"_s, u"resave"_s, ini}).exitCode, 2);
}

TEST_F(SettingsCommandsTest, OnlyRegularFilesAreReadOrReplaced) {
    const QString fifo = dir.filePath(u"fifo.ini"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QStringList args;
        const char16_t* why;
    } cases[] = {
        {{u"show"_s, u"/dev/zero"_s}, u"/dev/zero: is a device"},
        {{u"show"_s, fifo}, u"is a pipe"},
        {{u"resave"_s, ini, u"/dev/full"_s}, u"/dev/full: is a device"},
        {{u"resave"_s, ini, fifo}, u"is a pipe"},
    };
    for (const auto& c : cases) {
        const CliRun run = morvCli(QStringList{u"settings"_s} + c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf16(c.why))) << run.err.toStdString();
    }
    struct stat status {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(SettingsCommandsTest, AFolderCodePage932CannotWriteSurvivesAResave) {
    QFile utf8(ini);
    ASSERT_TRUE(utf8.open(QIODevice::WriteOnly));
    utf8.write("\xEF\xBB\xBF[Morv for JRA PAT98/95]\r\n");
    utf8.write(u"PatDir=/home/josé/〜pat/\r\n"_s.toUtf8());
    utf8.close();
    ASSERT_EQ(morvCli({u"settings"_s, u"resave"_s, ini, out}).exitCode, 0);
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("\xEF\xBB\xBF[Morv for JRA PAT98/95]\r\n"));
    const CliRun shown = morvCli({u"settings"_s, u"show"_s, out});
    EXPECT_EQ(shown.out.value(0), u"PatDir=/home/josé/〜pat/"_s);
}

} // namespace
