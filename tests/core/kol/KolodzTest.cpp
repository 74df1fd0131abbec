// Kolodz: one race of a meeting day's KOL odds file, with its popularity and pair texts.
#include "racedata/kol/Kolodz.h"

#include "app/Vocabulary.h"
#include "KolRecordWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kStem = u"東京20020105"_s;

KolOdds race(int number, const QString& runners) {
    KolOdds odds;
    odds.key.race = QString::number(number).rightJustified(2, u'0');
    odds.name = u"第%1競走"_s.arg(number);
    odds.runners = runners;
    return odds;
}

class KolodzTest : public ::testing::Test {
  protected:
    void write(const QByteArray& bytes) {
        QFile file(dir.path() + u'/' + kStem + u".ods"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    Kolodz load(int number) {
        Kolodz kol;
        kol.Kol_Info(dir.path() + u'/', kStem, number);
        return kol;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(KolodzTest, ReadsTheRecordOfTheRace) {
    KolOdds second = race(2, u"04"_s);
    second.weekday = u"01"_s;
    second.classCode = u"05000"_s;
    second.weightRule = u"01"_s;
    second.win = {u"35"_s, u"23"_s, u"-"_s, u"*"_s};
    second.bracket.at(std::size_t(BracketPairIndex(1, 2) - 1)) = u"87"_s;
    second.pair(1, 2) = u"150"_s;
    second.pair(3, 18) = u"*"_s;
    write(kolOddsRecord(race(1, u"16"_s)) + kolOddsRecord(second));

    const Kolodz kol = load(2);
    ASSERT_TRUE(kol.KolLoaded());
    EXPECT_EQ(kol.RunnerCount(), 4);
    EXPECT_EQ(kol.RunnersBefore(), 16) << "race 1's runners";
    EXPECT_EQ(kol.Baba(), u"東京"_s);
    EXPECT_EQ(kol.Race(), u" 2"_s);
    EXPECT_EQ(kol.Racemei(), u"第2競走"_s);
    EXPECT_EQ(kol.Joken(), u"500万円以下"_s);
    EXPECT_EQ(kol.DateCaption(), u"東京 02年  1月  5日 1回 1日"_s);
    EXPECT_EQ(kol.Maeuri(), u"前日発売"_s);
    EXPECT_EQ(kol.MaeuriTime(), u"10:05 現在"_s);
    EXPECT_EQ(kol.Tan(2), u"2.3"_s);
    EXPECT_EQ(kol.FukL(2), u"1.1"_s);
    EXPECT_EQ(kol.Tan(3), u"ﾄﾘｹｼ"_s);
    EXPECT_EQ(kol.Tan(4), u"50.0"_s);
    EXPECT_EQ(kol.WakOdds(BracketPairIndex(1, 2)), u"8.7"_s);
    EXPECT_EQ(kol.UmaOdds(KolPairIndex(1, 2)), u"15.0"_s);
    EXPECT_EQ(kol.WideL(KolPairIndex(2, 1)), u"7.5"_s);
    EXPECT_EQ(kol.WideH(KolPairIndex(1, 2)), u"9.5"_s);
    EXPECT_EQ(kol.UmaOdds(KolPairIndex(3, 18)), u"1000.0"_s);
    // Fields left blank in the record have no odds.
    EXPECT_EQ(kol.UmaOdds(KolPairIndex(1, 3)), QString());
    EXPECT_EQ(kol.Tan(5), QString());
}

TEST_F(KolodzTest, FindsTheOddsFileWhateverItsLettersCase) {
    QFile file(dir.path() + u'/' + kStem + u".ODS"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kolOddsRecord(race(1, u"16"_s)));
    file.close();
    EXPECT_EQ(load(1).RunnerCount(), 16);
}

TEST_F(KolodzTest, AForecastForASameDaySaleHasNoOddsTime) {
    KolOdds odds = race(1, u"16"_s);
    odds.saleKind = u"0"_s;
    write(kolOddsRecord(odds));
    const Kolodz kol = load(1);
    EXPECT_EQ(kol.Maeuri(), u"当日発売"_s);
    EXPECT_EQ(kol.MaeuriTime(), u"予想オッズ"_s);
}

TEST_F(KolodzTest, RanksRunnersByWinOddsScratchedHorsesLast) {
    KolOdds odds = race(1, u"05"_s);
    odds.win = {u"35"_s, u"23"_s, u"-"_s, u"35"_s, u"*"_s};
    write(kolOddsRecord(odds));
    const Kolodz kol = load(1);
    const std::vector<QString> ranks{u"2"_s, u"1"_s, u"5"_s, u"2"_s, u"4"_s};
    for (int h = 1; h <= 5; ++h)
        EXPECT_EQ(kol.Ninki(h), ranks[std::size_t(h - 1)]) << h;
}

// Every pair's odds come back from the field of its pair index, with the pair's own text.
TEST_F(KolodzTest, PairTextsAndOddsOfEveryPairRoundTrip) {
    KolOdds odds = race(1, u"18"_s);
    for (int a = 1; a < kKolHorses; ++a)
        for (int b = a + 1; b <= kKolHorses; ++b)
            odds.pair(a, b) = QString::number(a * 100 + b);
    write(kolOddsRecord(odds));
    const Kolodz kol = load(1);
    for (int a = 1; a < kKolHorses; ++a)
        for (int b = a + 1; b <= kKolHorses; ++b) {
            const int q = KolPairIndex(a, b);
            EXPECT_EQ(kol.UmaOdds(q), QString::number((a * 100 + b) / 10.0, 'f', 1));
            EXPECT_EQ(kol.UmaRen(q), u"%1-%2"_s.arg(a, 2).arg(b, 2));
        }
    EXPECT_EQ(kol.WakRen(BracketPairIndex(1, 8)), u"1-8"_s);
    EXPECT_EQ(kol.WakRen(BracketPairIndex(8, 8)), u"8-8"_s);
}

TEST_F(KolodzTest, MissingAndShortFiles) {
    EXPECT_FALSE(load(1).KolLoaded()) << "no file";

    // A last record cut after its win odds still counts when more than half of it is there.
    KolOdds second = race(2, u"12"_s);
    second.win.fill(u"42"_s);
    second.pair(17, 18) = u"150"_s;
    const QByteArray first = kolOddsRecord(race(1, u"16"_s));
    write(first + kolOddsRecord(second).left(800));
    Kolodz kol = load(2);
    ASSERT_TRUE(kol.KolLoaded());
    EXPECT_EQ(kol.RunnerCount(), 12);
    EXPECT_EQ(kol.Tan(1), u"4.2"_s);
    EXPECT_EQ(kol.UmaOdds(KolPairIndex(17, 18)), QString()) << "beyond the cut";

    // Less than half a record is none: race 2 reads as blanks.
    write(first + kolOddsRecord(second).left(600));
    kol = load(2);
    EXPECT_TRUE(kol.KolLoaded());
    EXPECT_EQ(kol.RunnerCount(), 0);
    EXPECT_EQ(kol.Tan(1), QString());
    EXPECT_EQ(load(13).RunnerCount(), 0) << "a race beyond the file";
}
