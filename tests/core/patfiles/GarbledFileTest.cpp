#include "app/Cp932.h"
#include "app/Width.h"
#include "pat/PDen.h"
#include "pat/PSei98.h"
#include "pat/PTkg.h"
#include "pat/PUma98.h"
#include "pat/PWak.h"
#include "PatFileTest.h"
#include "PlausibleRace.h"

#include <functional>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class GarbledFile : public PatFileTest {};

PatRace twelveRunners() {
    PatRace race = plausibleRace(12);
    race.runner(3).name = u"ミラクルガール"_s;
    race.runner(1).win = u"5.0"_s;
    race.runner(2).win = u"3.1"_s;
    race.runner(3).win = u"2.3"_s;
    race.result = resultFor(race, {3, 7, 1, 2, 4, 5, 6});
    return race;
}

} // namespace

TEST_F(GarbledFile, AShortRaceCardKeepsWhatItHolds) {
    // Cut after the first character of horse 3's name and the lead byte of the second.
    const qsizetype horse3Name = 92 + 48 * 2 + 6;
    const PatRace race = twelveRunners();
    pDen den;
    ASSERT_TRUE(den.Pat_den(write(u"De-52B.jra"_s, raceCardRecord(race).left(horse3Name + 3))));
    EXPECT_EQ(den.Tosu(), u"12");
    EXPECT_EQ(den.Bamei(2), width::narrow(race.runners[1].name));
    EXPECT_EQ(den.Bamei(3), u"ﾐ"_s + cp932::kReplacement);
    EXPECT_EQ(den.Kisi(3), u"");
    EXPECT_EQ(den.Uma(4), u"  ");
    EXPECT_EQ(den.Kinryou(12).trimmed(), u"");
}

TEST_F(GarbledFile, AShortOddsFileRanksTheOddsItHolds) {
    // Cut inside horse 4's entry: horses 1 to 3 keep their odds, the rest have none.
    pWak wak;
    ASSERT_TRUE(wak.Pat_Wak_Ninki(
        write(u"Zo-52B.jra"_s, winOddsRecord(twelveRunners()).left(142 + 18 * 3 + 2))));
    EXPECT_EQ(wak.Tan(3), u"  2.3");
    EXPECT_EQ(wak.Tan(4), u"     ");
    EXPECT_EQ(wak.Odds(1), u"     ");
    EXPECT_EQ(wak.Ninki(1) + wak.Ninki(2) + wak.Ninki(3), u"321");
    for (int h = 4; h <= 12; ++h)
        EXPECT_EQ(wak.Ninki(h), u"12") << "horse " << h;
}

TEST_F(GarbledFile, AResultsFileCutBeforeThePayoutsHasBlankPayouts) {
    pSei98 sei;
    ASSERT_TRUE(sei.Pat_Sei(write(u"Ks-54327B.jra"_s, resultsRecord(twelveRunners()).left(375))));
    EXPECT_EQ(sei.ChakUma(1), u" 3");
    EXPECT_EQ(sei.ChakUma(7), u" 6");
    EXPECT_EQ(sei.Tan(1), u"  ");
    EXPECT_EQ(sei.TanHaito(1), u"        ");
    EXPECT_EQ(sei.UmaRen(1), u"     ");
}

TEST_F(GarbledFile, EmptyFilesLoadAsBlankRecords) {
    const QString path = write(u"empty.jra"_s, QByteArray());
    pDen den;
    pTkg tkg;
    pWak wak;
    pUma98 uma;
    pSei98 sei;
    EXPECT_TRUE(den.Pat_den(path));
    EXPECT_TRUE(tkg.Pat_Tkg(path));
    EXPECT_TRUE(wak.Pat_Wak_Ninki(path));
    EXPECT_TRUE(uma.Pat_Uma(path));
    EXPECT_TRUE(sei.Pat_Sei(path));
    EXPECT_EQ(den.Nendo() + den.Tosu() + den.StartTime() + den.RaceCaption(), u"      ");
    EXPECT_EQ(tkg.StartTime(), u"  :  ");
    EXPECT_EQ(wak.RunnerCount(), 0);
    EXPECT_EQ(wak.Ninki(1) + wak.GetOddsTime() + wak.RaceCaption(), u"");
    EXPECT_EQ(uma.UmaRen(1) + uma.Odds(153), u"-      ");
    EXPECT_EQ(sei.TanHaito(1) + sei.Tenki(), u"        ");
}

TEST_F(GarbledFile, LettersInNumberFields) {
    const PatRace race = twelveRunners();
    const struct {
        const char* what;
        QByteArray record;
        qsizetype offset;
        QByteArray bytes;
        std::function<QString(const QString& path)> read;
        const char16_t* expected;
    } cases[] = {
        {"month of the race card", raceCardRecord(race), 4, "ab",
         [](const QString& p) {
             pDen r;
             r.Pat_den(p);
             return r.Tuki();
         },
         u" 0"},
        {"weight carried", raceCardRecord(race), 92 + 44, "ab.c",
         [](const QString& p) {
             pDen r;
             r.Pat_den(p);
             return r.Kinryou(1);
         },
         u"ab.c"},
        {"date of the odds", winOddsRecord(race), 0, "20x4",
         [](const QString& p) {
             pWak r;
             r.Pat_Wak(p);
             return r.DateFile();
         },
         u"200602"},
        {"win odds rank last", winOddsRecord(race), 142 + 3, "  abc",
         [](const QString& p) {
             pWak r;
             r.Pat_Wak_Ninki(p);
             return r.Ninki(1);
         },
         u"12"},
        {"runner count of the win odds", winOddsRecord(race), 140, "ab",
         [](const QString& p) {
             pWak r;
             r.Pat_Wak_Ninki(p);
             return QString::number(r.RunnerCount()) + r.Ninki(1);
         },
         u"0"},
        {"runner count of the pair odds", pairOddsRecord(race), 140, "x1",
         [](const QString& p) {
             pUma98 r;
             r.Pat_Uma(p);
             return QString::number(r.RunnerCount());
         },
         u"0"},
        {"meeting number", resultsRecord(race), 16, "0X",
         [](const QString& p) {
             pSei98 r;
             r.Pat_Sei(p);
             return r.Kaiji();
         },
         u"X"},
    };
    for (const auto& c : cases) {
        const QString path = write(u"garbled.jra"_s, patched(c.record, c.offset, c.bytes));
        EXPECT_EQ(c.read(path), QString::fromUtf16(c.expected)) << c.what;
    }
}

TEST_F(GarbledFile, ACharacterCutAtAFieldEndDoesNotSpillIntoTheNext) {
    // Horse 1's name ends in the lead byte of ア (83 41); its trail byte opens the jockey field.
    QByteArray name = cp932::encode(u"アアアアアアアア"_s) + " \x83";
    QByteArray jockey = "\x41"
                        "BCDEFGH";
    QByteArray record =
        patched(patched(raceCardRecord(twelveRunners()), 92 + 6, name), 92 + 24, jockey);
    pDen den;
    ASSERT_TRUE(den.Pat_den(write(u"De-52B.jra"_s, record)));
    EXPECT_EQ(den.Bamei(1), u"ｱｱｱｱｱｱｱｱ "_s + cp932::kReplacement);
    EXPECT_EQ(den.Kisi(1), u"ABCDEFGH");
}

TEST_F(GarbledFile, ARunnerCountBeyondTheRecordRanksTheEighteenEntries) {
    PatRace race = plausibleRace(18);
    race.runner(18).win = u"ﾄﾘｹｼ"_s;
    const QByteArray record = patched(winOddsRecord(race), 140, "99");
    pWak wak;
    ASSERT_TRUE(wak.Pat_Wak_Ninki(write(u"Zo-52B.jra"_s, record)));
    EXPECT_EQ(wak.RunnerCount(), 99);
    EXPECT_EQ(wak.Ninki(18), u"18");
    EXPECT_EQ(wak.Ninki(19), u"");

    ASSERT_TRUE(wak.Pat_Wak_Ninki(write(u"Zo-52B.jra"_s, patched(record, 140, "-3"))));
    EXPECT_EQ(wak.Ninki(1), u"");
}

TEST_F(GarbledFile, BytesPastTheRecordAreIgnored) {
    const PatRace race = twelveRunners();
    pSei98 sei;
    ASSERT_TRUE(sei.Pat_Sei(write(u"Ks-54327B.jra"_s, resultsRecord(race) + QByteArray(900, 'x'))));
    EXPECT_EQ(sei.WideHaito(6), u"       ");
    pUma98 uma;
    ASSERT_TRUE(uma.Pat_Uma(write(u"Uo-52B.jra"_s, pairOddsRecord(race) + "\x81")));
    EXPECT_EQ(uma.wUmaH(153), u"      ");
}
