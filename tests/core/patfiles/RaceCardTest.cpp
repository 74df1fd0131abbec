#include "pat/PDen.h"
#include "pat/PTkg.h"
#include "PatFileTest.h"
#include "PlausibleRace.h"

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Twelve runners; horse 3 has a jockey whose name runs into the second jockey field.
PatRace cardRace() {
    PatRace race = plausibleRace(12);
    race.date = QDate(2024, 12, 5);
    race.runner(3).name = QStringLiteral("ミラクルガール");
    race.runner(3).jockey = QStringLiteral("Ａ．スミスソン");
    race.runner(3).weightCarried = QStringLiteral("57.5");
    race.runner(4).weightCarried = QStringLiteral("55.0");
    race.runner(5).weightCarried = QStringLiteral("５５");
    return race;
}

class RaceCard : public PatFileTest {};

} // namespace

TEST_F(RaceCard, ReadsTheHeaderAndRaceFields) {
    pDen den;
    ASSERT_TRUE(den.Pat_den(write(u"De-52B.jra"_s, raceCardRecord(cardRace()))));
    EXPECT_TRUE(den.DenLoaded());
    EXPECT_EQ(den.Nendo(), u"2024");
    EXPECT_EQ(den.Tuki(), u"12");
    EXPECT_EQ(den.Hizuke(), u" 5");
    EXPECT_EQ(den.Baba(), u"東京");
    EXPECT_EQ(den.Kaiji(), u"3");
    EXPECT_EQ(den.Hiji(), u"2");
    EXPECT_EQ(den.Race(), u"11");
    EXPECT_EQ(den.StartTime(), u"発走 15:40");
    EXPECT_EQ(den.SibaDirt(), u"芝");
    EXPECT_EQ(den.RightLeft(), u"左");
    EXPECT_EQ(den.Kyori(), u"2400");
    EXPECT_EQ(den.Racemei(), u"東京ステークス");
    EXPECT_EQ(den.Joken(), u"３歳オープン　定量");
    EXPECT_EQ(den.RaceCaption(), u"東京ステークス ３歳オープン　定量");
    EXPECT_EQ(den.Tosu(), u"12");
}

TEST_F(RaceCard, ReadsTheHorseEntries) {
    pDen den;
    ASSERT_TRUE(den.Pat_den(write(u"De-52B.jra"_s, raceCardRecord(cardRace()))));
    EXPECT_EQ(den.Wak(3), u" 3");
    EXPECT_EQ(den.Uma(3), u" 3");
    EXPECT_EQ(den.Wak(12), u" 8");
    EXPECT_EQ(den.Uma(12), u"12");
    EXPECT_EQ(den.Bamei(3), u"ﾐﾗｸﾙｶﾞｰﾙ");
    EXPECT_EQ(den.Kisi(3), u"Ａ．スミスソン");
    EXPECT_EQ(den.Kisi(1), cardRace().runner(1).jockey);

    const struct {
        int horse;
        const char16_t* weight;
    } weights[] = {{1, u"57"}, {3, u"57.5"}, {4, u"55"}, {5, u"55"}};
    for (const auto& w : weights)
        EXPECT_EQ(den.Kinryou(w.horse), QString::fromUtf16(w.weight)) << "horse " << w.horse;
}

TEST_F(RaceCard, EntriesPastTheRunnersAreBlankAndNumbersOutsideTheRecordEmpty) {
    pDen den;
    ASSERT_TRUE(den.Pat_den(write(u"De-52B.jra"_s, raceCardRecord(cardRace()))));
    EXPECT_EQ(den.Uma(18), u"  ");
    EXPECT_EQ(den.Bamei(18), u"");
    EXPECT_EQ(den.Kisi(18), u"");
    for (int h : {0, -1, 19})
        EXPECT_EQ(den.Uma(h) + den.Wak(h) + den.Bamei(h) + den.Kisi(h) + den.Kinryou(h), u"")
            << "horse " << h;
}

TEST_F(RaceCard, ABlankHourGivesNoPostTimeOnTheCardButABareOneInTheWeights) {
    PatRace race = cardRace();
    race.postTime = QStringLiteral("    ");
    pDen den;
    pTkg tkg;
    ASSERT_TRUE(den.Pat_den(write(u"De-52B.jra"_s, raceCardRecord(race))));
    ASSERT_TRUE(tkg.Pat_Tkg(write(u"Ut-52B.jra"_s, weightRecord(race))));
    EXPECT_EQ(den.StartTime(), u"");
    EXPECT_EQ(tkg.StartTime(), u"  :  ");
}

TEST_F(RaceCard, ReadsTheWeightsFile) {
    PatRace race = cardRace();
    race.runner(1).bodyWeight = 486;
    race.runner(1).weightChange = 6;
    race.runner(2).weightChange = -8;
    race.runner(3).firstStart = true;
    race.runner(4).weightChange = 0;
    race.runner(5).jockeyMark = 2;
    pTkg tkg;
    ASSERT_TRUE(tkg.Pat_Tkg(write(u"Ut-52B.jra"_s, weightRecord(race))));
    EXPECT_TRUE(tkg.TkgLoaded());
    EXPECT_EQ(tkg.Nendo() + tkg.Tuki() + tkg.Hizuke(), u"202412 5");
    EXPECT_EQ(tkg.Baba() + tkg.Kaiji() + tkg.Hiji() + tkg.Race(), u"東京3211");
    EXPECT_EQ(tkg.StartTime(), u"15:40");
    EXPECT_EQ(tkg.Kyori(), u"2400");
    EXPECT_EQ(tkg.RaceCaption(), u"東京ステークス ３歳オープン　定量");
    EXPECT_EQ(tkg.Tosu(), u"12");
    EXPECT_EQ(tkg.Uma(1), u" 1");
    EXPECT_EQ(tkg.Batai(1), u"486");

    const struct {
        int horse;
        const char16_t* sign;
        const char16_t* change;
    } changes[] = {{1, u"+", u"6"}, {2, u"-", u"8"}, {3, u"初", u""}, {4, u"", u"0"}};
    for (const auto& c : changes) {
        EXPECT_EQ(tkg.PlsMns(c.horse), QString::fromUtf16(c.sign)) << "horse " << c.horse;
        EXPECT_EQ(tkg.Zogen(c.horse), QString::fromUtf16(c.change)) << "horse " << c.horse;
    }
    EXPECT_EQ(tkg.Minarai(5), u"☆");
    EXPECT_EQ(tkg.Minarai(19), u"");
}

TEST_F(RaceCard, MarkAndSignCodesOfTheWeightsFile) {
    // One code byte written into both the jockey mark and the sign of horse 1.
    const struct {
        char code;
        const char16_t* mark;
        const char16_t* sign;
    } cases[] = {
        {'1', u"", u"+"}, {'2', u"☆", u"-"}, {'3', u"▲", u""},
        {'4', u"△", u""}, {'7', u"", u"初"}, {'9', u"ﾄﾘｹｼ", u""},
        {'0', u"", u""},  {' ', u"", u""},   {'x', u"", u""},
    };
    const QByteArray record = weightRecord(cardRace());
    for (const auto& c : cases) {
        const QByteArray code(1, c.code);
        pTkg tkg;
        ASSERT_TRUE(tkg.Pat_Tkg(
            write(u"Ut-52B.jra"_s, patched(patched(record, 88 + 2, code), 88 + 8, code))));
        EXPECT_EQ(tkg.Minarai(1), QString::fromUtf16(c.mark)) << "code " << c.code;
        EXPECT_EQ(tkg.PlsMns(1), QString::fromUtf16(c.sign)) << "code " << c.code;
    }
}
