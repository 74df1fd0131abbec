#include "BetFileWriter.h"
#include "BetRows.h"

#include "app/RegularFile.h"
#include "app/Settings.h"
#include "bets/KaimeYomi.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

const QStringList kLines = {u"東京 02年 01月 14日 5回 8日"_s, u" 11R 馬連 3-5 12.5 1000"_s,
                            u" 12R ﾜｲﾄﾞ 7-2 3.4 500"_s};
const QStringList kRows = {u"東京８日|11|馬連|3|5|12.5|1000|||"_s,
                           u"東京８日|12|ﾜｲﾄﾞ|2|7|3.4|500|||"_s};

class BetFileReading : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    Settings settings;
    BetList list = listWithAmounts({u"700"_s}); // what was there before
};

} // namespace

TEST_F(BetFileReading, ReadsCodePage932AndUtf8Alike) {
    const struct {
        BetFileEncoding encoding;
        QString lineEnd;
    } cases[] = {
        {BetFileEncoding::Cp932, u"\r\n"_s},
        {BetFileEncoding::Utf8, u"\n"_s},
        {BetFileEncoding::Utf8WithBom, u"\r\n"_s},
        {BetFileEncoding::Cp932, u"\r"_s},
    };
    for (const auto& c : cases) {
        BetList read;
        writeBetFile(path(u"a.bet"_s), kLines, c.encoding, c.lineEnd);
        EXPECT_EQ(Pbet_Input(path(u"a.bet"_s), settings, read).outcome, BetFileOutcome::Replaced);
        EXPECT_EQ(cellsOf(read), kRows) << int(c.encoding);
    }
}

TEST_F(BetFileReading, TheExtensionInAnyCaseDecidesTheFormat) {
    const QStringList csv = {u"東京,5回,8日"_s, u"11R,馬連,3-5,12.5,1000"_s};
    const struct {
        QString name;
        QStringList lines;
        BetFileOutcome outcome;
    } cases[] = {
        {u"240107.BET"_s, kLines, BetFileOutcome::Replaced},
        {u"240107.Csv"_s, csv, BetFileOutcome::Replaced},
        {u"240107.csv"_s, kLines, BetFileOutcome::NoBets}, // blanks do not separate CSV words
        {u"240107.bet.doc"_s, kLines, BetFileOutcome::NotABetFile},
    };
    for (const auto& c : cases) {
        writeBetFile(path(c.name), c.lines);
        EXPECT_EQ(Pbet_Input(path(c.name), settings, list).outcome, c.outcome)
            << c.name.toStdString();
    }
    EXPECT_EQ(Pbet_Input(path(u"missing.bet"_s), settings, list).outcome,
              BetFileOutcome::Unreadable);
}

TEST_F(BetFileReading, AFileWithoutBetsLeavesTheListAsItWas) {
    const QStringList before = cellsOf(list);
    const struct {
        QString name;
        QStringList lines;
    } cases[] = {
        {u"a.bet"_s, {u"東京 11R 馬連 3-5 50"_s, u"合計=5000"_s}},
        {u"b.bet"_s, {}},
        {u"c.doc"_s, kLines},
        // WARS bets without venue or day give no row: the list must not be emptied.
        {u"d.txt"_s, {warsRaceLine(u"11"_s, {}, {u" 3-12"_s, {}, {}, {}, {}, {}})}},
    };
    for (const auto& c : cases) {
        writeBetFile(path(c.name), c.lines);
        EXPECT_NE(Pbet_Input(path(c.name), settings, list).outcome, BetFileOutcome::Replaced);
        EXPECT_EQ(cellsOf(list), before) << c.name.toStdString();
    }
}

TEST_F(BetFileReading, AWarsFileTakesItsBetsFromTheSettings) {
    settings.WarsKindA = 1;
    settings.WarsA = u"800"_s;
    writeBetFile(path(u"w240107.TXT"_s),
                 {u"阪神 3回 4日"_s, warsRaceLine(u"11"_s, {}, {u" 3-12"_s, {}, {}, {}, {}, {}})});
    EXPECT_EQ(Pbet_Input(path(u"w240107.TXT"_s), settings, list).outcome, BetFileOutcome::Replaced);
    EXPECT_EQ(cellsOf(list), QStringList({u"阪神４日|11|ﾜｲﾄﾞ|3|12||800|||"_s}));
}

TEST_F(BetFileReading, OnlyARegularFileOfAFewMegabytesIsReadAndEachRefusalSaysWhy) {
    const QString fifo = path(u"fifo.bet"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = path(u"large.bet"_s);
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxTextFileSize + 1));
    }
    const QString zero = path(u"zero.bet"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, zero));
    const QString folder = path(u"folder.bet"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct {
        QString path;
        const char16_t* reason;
    } cases[] = {
        {fifo, u"pipe"},
        {zero, u"device"},
        {large, u"too large"},
        {folder, u"folder"},
        {path(u"missing.csv"_s), u"does not exist"},
    };
    const QStringList before = cellsOf(list);
    for (const auto& c : cases) {
        const BetFileRead read = Pbet_Input(c.path, settings, list);
        EXPECT_EQ(read.outcome, BetFileOutcome::Unreadable) << c.path.toStdString();
        EXPECT_TRUE(read.error.startsWith(c.path)) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(QString::fromUtf16(c.reason))) << read.error.toStdString();
        EXPECT_TRUE(BetFileNotice(read, c.path).contains(read.error));
    }
    EXPECT_EQ(cellsOf(list), before);
}

TEST_F(BetFileReading, TellsHowManyBetsWereLeftOutAndWhenThereWereNone) {
    writeBetFile(path(u"900.bet"_s), sampleBetLines(900));
    const BetFileRead full = Pbet_Input(path(u"900.bet"_s), settings, list);
    EXPECT_EQ(list.size(), 899);
    EXPECT_EQ(full.leftOut, 1u);
    EXPECT_EQ(BetFileNotice(full, path(u"900.bet"_s)),
              u"900.bet の買目 899件を超える 1件は読み込んでいません"_s);

    writeBetFile(path(u"899.bet"_s), sampleBetLines(899));
    const BetFileRead whole = Pbet_Input(path(u"899.bet"_s), settings, list);
    EXPECT_EQ(whole.leftOut, 0u);
    EXPECT_EQ(BetFileNotice(whole, path(u"899.bet"_s)), u""_s);

    writeBetFile(path(u"none.bet"_s), {u"合計=5000"_s});
    EXPECT_EQ(BetFileNotice(Pbet_Input(path(u"none.bet"_s), settings, list), path(u"none.bet"_s)),
              u"none.bet に買目がありません"_s);
}
