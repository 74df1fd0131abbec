#include "app/TextValue.h"
#include "pat/PDen.h"
#include "pat/PSei98.h"
#include "pat/PTkg.h"
#include "pat/PUma98.h"
#include "pat/PWak.h"
#include "PatFileTest.h"
#include "PlausibleRace.h"

#include <QFileInfo>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class PlausibleDay : public PatFileTest {};

} // namespace

// The demo data are a day of such races: every file of every race must read back whole.
TEST_F(PlausibleDay, EveryRaceOfAMeetingDayReadsBack) {
    std::vector<PatRace> races = plausibleMeetingRaces(QDate(2024, 6, 1), 6, 3, 8);
    ASSERT_EQ(races.size(), 12u);
    for (PatRace& race : races) {
        race.result = resultFor(race, plausibleOrder(race));
        const PatRaceFilePaths files = writePatRaceFiles(pathOf(u"odds"_s), race);
        const QString what = QFileInfo(files.raceCard).fileName();
        pDen den;
        pTkg tkg;
        pWak wak;
        pUma98 uma;
        pSei98 sei;
        ASSERT_TRUE(den.Pat_den(files.raceCard) && tkg.Pat_Tkg(files.weights) &&
                    wak.Pat_Wak_Ninki(files.winOdds) && uma.Pat_Uma(files.pairOdds) &&
                    sei.Pat_Sei(files.results))
            << what.toStdString();

        const int n = race.runnerCount();
        EXPECT_EQ(wak.RunnerCount(), n);
        EXPECT_EQ(uma.RunnerCount(), n);
        EXPECT_EQ(numericValue(den.Race()), race.race);
        EXPECT_EQ(den.Baba(), u"中山");
        EXPECT_FALSE(den.Bamei(n).isEmpty());
        EXPECT_TRUE(den.Bamei(n + 1).isEmpty());
        EXPECT_FALSE(den.Kisi(n).isEmpty());
        EXPECT_FALSE(wak.RaceCaption().isEmpty());
        EXPECT_EQ(numericValue(tkg.Uma(n)), n);
        EXPECT_FALSE(uma.Odds(n * (n - 1) / 2).trimmed().isEmpty());
        EXPECT_TRUE(uma.Odds(n * (n - 1) / 2 + 1).trimmed().isEmpty());

        const int winner = toInt32(numericValue(sei.Tan(1)));
        EXPECT_EQ(sei.ChakUma(1), sei.Tan(1));
        EXPECT_EQ(numericValue(sei.TanHaito(1).remove(u',')),
                  toInt32(numericValue(wak.Tan(winner)) * 100))
            << what.toStdString();
        EXPECT_FALSE(sei.WideHaito(3).trimmed().isEmpty());
        EXPECT_EQ(QFileInfo(files.results).fileName(),
                  u"Ks-6438"_s + QString::number(race.race, 16).toUpper() + u".jra"_s)
            << what.toStdString();
    }
}
