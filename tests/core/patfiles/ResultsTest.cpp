#include "app/Cp932.h"
#include "pat/PSei98.h"
#include "PatFileTest.h"
#include "PlausibleRace.h"

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Horse 3 wins from 7 and 1.
PatRace settledRace() {
    PatRace race = plausibleRace(12);
    race.runner(3).name = u"ミラクルガール"_s;
    PatResult result;
    result.weather = u"曇"_s;
    result.going = u"稍重"_s;
    result.finishers = {{1, 3, u"2.24.3"_s}, {2, 7, u"ｸﾋﾞ"_s}, {3, 1, u"1/2"_s}};
    result.win = {{3, 0, 230}};
    result.place = {{3, 0, 110}, {7, 0, 150}, {1, 0, 1230}};
    result.bracket = {{2, 5, 1230}};
    result.quinella = {{3, 7, 1230}};
    result.wide = {{3, 7, 450}, {1, 3, 1230}, {1, 7, 12340}};
    race.result = result;
    return race;
}

class Results : public PatFileTest {
  protected:
    const QString name = u"Ks-54327B.jra"_s;
};

} // namespace

TEST_F(Results, ReadsTheHeaderWeatherAndGoing) {
    pSei98 sei;
    ASSERT_TRUE(sei.Pat_Sei(write(name, resultsRecord(settledRace()))));
    EXPECT_TRUE(sei.SeiLoaded());
    EXPECT_EQ(sei.Nendo() + sei.Tuki() + sei.Hizuke(), u"2024 6 2");
    EXPECT_EQ(sei.Baba(), u"東京");
    EXPECT_EQ(sei.Kaiji() + sei.Hiji() + sei.Race(), u"3211");
    EXPECT_EQ(sei.Tenki(), u"曇");
    EXPECT_EQ(sei.Babajoutai(), u"稍重");
    EXPECT_EQ(sei.Racemei(), u"東京ステークス");
    EXPECT_EQ(sei.Joken(), u"３歳オープン　定量");
    EXPECT_EQ(sei.RaceCaption(), u"東京ステークス ３歳オープン　定量");
}

TEST_F(Results, ReadsFinishersAsStored) {
    pSei98 sei;
    ASSERT_TRUE(sei.Pat_Sei(write(name, resultsRecord(settledRace()))));
    EXPECT_EQ(sei.Chakjun(1), u" 1");
    EXPECT_EQ(sei.ChakUma(1), u" 3");
    EXPECT_EQ(sei.Bamei(1), u"ミラクルガール    ");
    EXPECT_EQ(sei.Chaksa(1), u"2.24.3");
    EXPECT_EQ(sei.Chaksa(2), u"ｸﾋﾞ   ");
    EXPECT_EQ(sei.ChakUma(3), u" 1");
    EXPECT_EQ(sei.ChakUma(4), u"  ");
    for (int outside : {0, 8})
        EXPECT_EQ(sei.Chakjun(outside) + sei.Bamei(outside), u"") << outside;
}

TEST_F(Results, ReadsWinningNumbersAndPayouts) {
    pSei98 sei;
    ASSERT_TRUE(sei.Pat_Sei(write(name, resultsRecord(settledRace()))));
    EXPECT_EQ(sei.Tan(1), u" 3");
    EXPECT_EQ(sei.TanHaito(1), u"230");
    EXPECT_EQ(sei.Fuk(2), u" 7");
    EXPECT_EQ(sei.FukHaito(2), u"150");
    EXPECT_EQ(sei.Fuk(3), u" 1");
    EXPECT_EQ(sei.FukHaito(3), u"1,230");
    EXPECT_EQ(sei.WakRen(1), u"2-5");
    EXPECT_EQ(sei.WakHaito(1), u"1,230");
    EXPECT_EQ(sei.UmaRen(1), u" 3- 7");
    EXPECT_EQ(sei.UmaHaito(1), u"1,230");
    EXPECT_EQ(sei.WideRen(2), u" 1- 3");
    EXPECT_EQ(sei.WideHaito(2), u"   1230");
    EXPECT_EQ(sei.WideHaito(3), u"  12340");
}

TEST_F(Results, EntriesWithoutAPayoutStayBlank) {
    PatRace race = settledRace();
    race.result->place.pop_back();
    pSei98 sei;
    ASSERT_TRUE(sei.Pat_Sei(write(name, resultsRecord(race))));
    EXPECT_EQ(sei.Fuk(3), u"  ");
    EXPECT_EQ(sei.FukHaito(3), u"        ");
    EXPECT_EQ(sei.Tan(2), u"  ");
    EXPECT_EQ(sei.TanHaito(3), u"        ");
    EXPECT_EQ(sei.UmaHaito(2), u"       ");
    EXPECT_EQ(sei.WideRen(6) + sei.WideHaito(6), u"            ");
    for (int outside : {0, 4})
        EXPECT_EQ(sei.Tan(outside) + sei.TanHaito(outside) + sei.WakHaito(outside), u"") << outside;
    EXPECT_EQ(sei.FukHaito(6), u"");
    EXPECT_EQ(sei.WideHaito(7), u"");
}

TEST_F(Results, PayoutsAreGroupedOnlyWhenTheyHoldANumber) {
    const struct {
        QByteArray field; // the 7 bytes of the first quinella payout
        const char16_t* shown;
    } cases[] = {
        {"   1230", u"1,230"},   {"1234567", u"1,234,567"}, {"      0", u"0"},
        {"  1,230", u"1,230"},   {"   12ab", u"   12ab"},   {"       ", u"       "},
        {"  12 30", u"  12 30"},
    };
    const QByteArray record = resultsRecord(settledRace());
    for (const auto& c : cases) {
        pSei98 sei;
        ASSERT_TRUE(sei.Pat_Sei(write(name, patched(record, 492 + 6, c.field))));
        EXPECT_EQ(sei.UmaHaito(1), QString::fromUtf16(c.shown)) << c.field.toStdString();
    }
}
