#include "app/Cp932.h"
#include "app/Vocabulary.h"
#include "pat/PUma98.h"
#include "pat/PWak.h"
#include "PatFileTest.h"
#include "PlausibleRace.h"

#include <vector>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

PatRace oddsRace() {
    PatRace race = plausibleRace(12);
    race.runner(3).win = u"2.3"_s;
    race.runner(3).placeLow = u"1.1"_s;
    race.runner(3).placeHigh = u"1.5"_s;
    race.runner(7).win = u"ﾄﾘｹｼ"_s;
    race.bracket(2, 5) = u"12.4"_s;
    race.pair(3, 12) = {u"123.4"_s, u"30.5"_s, u"45.1"_s};
    race.pair(10, 11) = {u"1234.5"_s, u"9.9"_s, u"10.0"_s};
    return race;
}

// A race whose runners have the given win odds, horse 1 first.
PatRace raceWithWinOdds(const std::vector<const char16_t*>& odds) {
    PatRace race;
    for (const char16_t* text : odds) {
        PatRunner runner;
        runner.win = QString::fromUtf16(text);
        race.runners.push_back(runner);
    }
    return race;
}

class Odds : public PatFileTest {};

} // namespace

TEST_F(Odds, ReadsTheHeaderOfBothFiles) {
    const PatRace race = oddsRace();
    pWak wak;
    pUma98 uma;
    ASSERT_TRUE(wak.Pat_Wak(write(u"Zo-52B.jra"_s, winOddsRecord(race))));
    ASSERT_TRUE(uma.Pat_Uma(write(u"Uo-52B.jra"_s, pairOddsRecord(race))));
    EXPECT_TRUE(wak.WakLoaded());
    EXPECT_TRUE(uma.UmaLoaded());
    for (const PatOddsRecord* odds :
         {static_cast<const PatOddsRecord*>(&wak), static_cast<const PatOddsRecord*>(&uma)}) {
        EXPECT_EQ(odds->Nendo(), u"2024");
        EXPECT_EQ(odds->Tuki(), u" 6");
        EXPECT_EQ(odds->Hizuke(), u" 2");
        EXPECT_EQ(odds->Baba(), u"東京");
        EXPECT_EQ(odds->Kaiji() + odds->Hiji(), u"32");
        EXPECT_EQ(odds->Race(), u"11");
        EXPECT_EQ(odds->Tosu(), u"12");
        EXPECT_EQ(odds->RunnerCount(), 12);
        EXPECT_EQ(odds->Racemei(), u"東京ステークス");
        EXPECT_EQ(odds->Joken(), u"３歳オープン　定量");
        EXPECT_EQ(odds->DateCaption(), u"東京 24年  6月  2日 3回 2日");
    }
    EXPECT_EQ(wak.GetOddsTime(), u"15:32 現在");
    EXPECT_EQ(uma.GetOddsTime(), u"15:32 現在");
    EXPECT_EQ(wak.DateFile(), u"20240602");
    EXPECT_EQ(wak.RaceCaption(), u"東京ステークス");
    EXPECT_EQ(uma.RaceCaption(), u"東京ステークス ３歳オープン　定量");
}

TEST_F(Odds, ReadsWinPlaceAndBracketEntriesAsStored) {
    pWak wak;
    ASSERT_TRUE(wak.Pat_Wak(write(u"Zo-52B.jra"_s, winOddsRecord(oddsRace()))));
    EXPECT_EQ(wak.UmaBan(3), u" 3");
    EXPECT_EQ(wak.Tan(3), u"  2.3");
    EXPECT_EQ(wak.FukL(3), u"  1.1");
    EXPECT_EQ(wak.FukH(3), u"  1.5");
    EXPECT_EQ(wak.Tan(7), u" ﾄﾘｹｼ");
    EXPECT_EQ(wak.Tan(18), u"     ");

    const int k = BracketPairIndex(2, 5);
    EXPECT_EQ(wak.WakBan1(k), u"2");
    EXPECT_EQ(wak.WakBan2(k), u"5");
    EXPECT_EQ(wak.WakRen(k), u"2-5");
    EXPECT_EQ(wak.Odds(k), u" 12.4");
    EXPECT_EQ(wak.WakRen(36), u"8-8");
    for (int outside : {0, 37})
        EXPECT_EQ(wak.WakRen(outside) + wak.Odds(outside), u"") << outside;
    EXPECT_EQ(wak.Tan(19), u"");
}

TEST_F(Odds, ReadsQuinellaAndWideEntriesAsStored) {
    pUma98 uma;
    ASSERT_TRUE(uma.Pat_Uma(write(u"Uo-52B.jra"_s, pairOddsRecord(oddsRace()))));
    const int q = HorsePairIndex(3, 12, 12);
    EXPECT_EQ(uma.UmaBan1(q), u" 3");
    EXPECT_EQ(uma.UmaBan2(q), u"12");
    EXPECT_EQ(uma.Odds(q), u" 123.4");
    EXPECT_EQ(uma.wUmaL(q), u"  30.5");
    EXPECT_EQ(uma.wUmaH(q), u"  45.1");
    EXPECT_EQ(uma.UmaRen(q), u" 3-12");
    EXPECT_EQ(uma.UmaRen(HorsePairIndex(10, 11, 12)), u"10-11");
    EXPECT_EQ(uma.Odds(HorsePairIndex(10, 11, 12)), u"1234.5");
    EXPECT_EQ(uma.UmaRen(1), u" 1-2 ");
    // 66 pairs of 12 runners: the rest of the room is blank.
    EXPECT_EQ(uma.Odds(67), u"      ");
    for (int outside : {0, 154})
        EXPECT_EQ(uma.UmaRen(outside) + uma.Odds(outside) + uma.wUmaL(outside), u"") << outside;
}

TEST_F(Odds, ABlankOddsTimeIsLeftOutOnlyByTheWinOdds) {
    PatRace race = oddsRace();
    race.oddsTime = u"    "_s;
    pWak wak;
    pUma98 uma;
    ASSERT_TRUE(wak.Pat_Wak(write(u"Zo-52B.jra"_s, winOddsRecord(race))));
    ASSERT_TRUE(uma.Pat_Uma(write(u"Uo-52B.jra"_s, pairOddsRecord(race))));
    EXPECT_EQ(wak.GetOddsTime(), u"");
    EXPECT_EQ(uma.GetOddsTime(), u"  :   現在");
}

TEST_F(Odds, RaceCaptions) {
    PatRace race = oddsRace();
    race.name.clear();
    pWak wak;
    ASSERT_TRUE(wak.Pat_Wak(write(u"Zo-52B.jra"_s, winOddsRecord(race))));
    EXPECT_EQ(wak.RaceCaption(), u"３歳オープン　定量");

    // Conditions that begin with the race name, padded to the name's 28 bytes, show it once.
    race = oddsRace();
    const QString name = race.name;
    race.conditions = name + QString(28 - cp932::encode(name).size(), u' ') + u"３歳以上オープン"_s;
    pUma98 uma;
    ASSERT_TRUE(uma.Pat_Uma(write(u"Uo-52B.jra"_s, pairOddsRecord(race))));
    EXPECT_EQ(uma.RaceCaption(), uma.Joken());
    EXPECT_TRUE(uma.RaceCaption().startsWith(name));
    EXPECT_TRUE(uma.RaceCaption().endsWith(u"３歳以上オープン"));
}

TEST_F(Odds, PopularityRanksByWinOdds) {
    const struct {
        const char* what;
        std::vector<const char16_t*> odds;
        std::vector<const char16_t*> ranks;
    } cases[] = {
        {"shared favourites skip the next rank",
         {u"2.0", u"3.5", u"2.0", u"10.1", u"5.0", u"8.8", u"20.3", u"15.0", u"40.0", u"99.9"},
         {u"1", u"3", u"1", u"6", u"4", u"5", u"8", u"7", u"9", u"10"}},
        {"odds compare as numbers, not as texts", {u"10.0", u"9.9", u"100.0"}, {u"2", u"1", u"3"}},
        {"a scratched horse and one without odds rank as the runner count",
         {u"ﾄﾘｹｼ", u"3.0", u"", u"1.5"},
         {u"4", u"2", u"4", u"1"}},
        {"all equal", {u"5.0", u"5.0", u"5.0"}, {u"1", u"1", u"1"}},
    };
    for (const auto& c : cases) {
        pWak wak;
        ASSERT_TRUE(
            wak.Pat_Wak_Ninki(write(u"Zo-52B.jra"_s, winOddsRecord(raceWithWinOdds(c.odds)))));
        for (size_t h = 1; h <= c.ranks.size(); ++h)
            EXPECT_EQ(wak.Ninki(int(h)), QString::fromUtf16(c.ranks[h - 1]))
                << c.what << ", horse " << h;
        EXPECT_EQ(wak.Ninki(int(c.ranks.size()) + 1), u"") << c.what;
    }
}

TEST_F(Odds, OnlyTheRankingLoadFillsThePopularity) {
    const QString path = write(u"Zo-52B.jra"_s, winOddsRecord(raceWithWinOdds({u"3.0", u"1.5"})));
    pWak wak;
    ASSERT_TRUE(wak.Pat_Wak(path));
    EXPECT_EQ(wak.Ninki(1) + wak.Ninki(2), u"");
    ASSERT_TRUE(wak.Pat_Wak_Ninki(path));
    EXPECT_EQ(wak.Ninki(1) + wak.Ninki(2), u"21");
}
