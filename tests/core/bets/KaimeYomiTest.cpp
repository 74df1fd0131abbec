#include "BetFileWriter.h"
#include "BetRows.h"

#include "app/Settings.h"
#include "bets/KaimeYomi.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

const QStringList kLines = {u"東京 02年 01月 14日 5回 8日"_s, u" 11R 馬連 3-5 12.5 1000"_s,
                            u" 12R ﾜｲﾄﾞ 7-2 3.4 500"_s};
const QStringList kRows = {u"東京８日|11|馬連|3|5|12.5|1000|||"_s,
                           u"東京８日|12|ﾜｲﾄﾞ|2|7|3.4|500|||"_s};

class BetFileRead : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    Settings settings;
    BetList list = listWithAmounts({u"700"_s}); // what was there before
};

} // namespace

TEST_F(BetFileRead, ReadsCodePage932AndUtf8Alike) {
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
        EXPECT_EQ(Pbet_Input(path(u"a.bet"_s), settings, read), BetFileOutcome::Replaced);
        EXPECT_EQ(cellsOf(read), kRows) << int(c.encoding);
    }
}

TEST_F(BetFileRead, TheExtensionInAnyCaseDecidesTheFormat) {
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
        EXPECT_EQ(Pbet_Input(path(c.name), settings, list), c.outcome) << c.name.toStdString();
    }
    EXPECT_EQ(Pbet_Input(path(u"missing.bet"_s), settings, list), BetFileOutcome::Unreadable);
}

TEST_F(BetFileRead, AFileWithoutBetsLeavesTheListAsItWas) {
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
        EXPECT_NE(Pbet_Input(path(c.name), settings, list), BetFileOutcome::Replaced);
        EXPECT_EQ(cellsOf(list), before) << c.name.toStdString();
    }
}

TEST_F(BetFileRead, AWarsFileTakesItsBetsFromTheSettings) {
    settings.WarsKindA = 1;
    settings.WarsA = u"800"_s;
    writeBetFile(path(u"w240107.TXT"_s),
                 {u"阪神 3回 4日"_s, warsRaceLine(u"11"_s, {}, {u" 3-12"_s, {}, {}, {}, {}, {}})});
    EXPECT_EQ(Pbet_Input(path(u"w240107.TXT"_s), settings, list), BetFileOutcome::Replaced);
    EXPECT_EQ(cellsOf(list), QStringList({u"阪神４日|11|ﾜｲﾄﾞ|3|12||800|||"_s}));
}
