#include "pat/RaceContext.h"
#include "app/Settings.h"
#include "app/TextValue.h"
#include "OddsFolderTest.h"

#include <QFile>
#include <QFileInfo>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class RaceContextTest : public OddsFolderTest {
  protected:
    Settings settings() const {
        Settings s;
        s.OddsDir = oddsDir();
        return s;
    }
    // Race 12 of 小倉 (venue code 10), meeting 13, day 12, in 2029: every name part that has
    // more than one digit or is a hexadecimal letter.
    PatRace kokura() const {
        PatRace race = raceAt(10, 12, 12, 14);
        race.date = QDate(2029, 8, 5);
        race.meetingNumber = 13;
        race.result = resultFor(race, plausibleOrder(race));
        return race;
    }
};

} // namespace

TEST_F(RaceContextTest, LoadRaceReadsEveryFileOfTheRaceNamedByItsMeeting) {
    const PatRace race = kokura();
    const PatRaceFilePaths files = write(race);
    ASSERT_EQ(QFileInfo(files.winOdds).fileName(), u"Zo-A2C.jra");
    ASSERT_EQ(QFileInfo(files.results).fileName(), u"Ks-A932C.jra");

    RaceContext context;
    EXPECT_EQ(context.LoadRace(settings(), u"小倉２日", 12), RaceLoadOutcome::PatFiles);
    EXPECT_TRUE(context.den().DenLoaded());
    EXPECT_TRUE(context.tkg().TkgLoaded());
    EXPECT_TRUE(context.wak().WakLoaded());
    EXPECT_TRUE(context.uma().UmaLoaded());
    EXPECT_TRUE(context.sei().SeiLoaded());
    EXPECT_EQ(context.RunnerCount(), 14);
    EXPECT_EQ(context.den().Race(), u"12");
    EXPECT_EQ(numericValue(context.sei().ChakUma(1)), plausibleOrder(race).front());
    EXPECT_EQ(context.wak().Ninki(favouriteOrder(race).front()), u"1");
}

TEST_F(RaceContextTest, ResultsNeedTheWinOddsFile) {
    const PatRaceFilePaths files = write(kokura());
    QFile::remove(files.winOdds);

    RaceContext context;
    context.LoadPatRace(oddsDir(), u"A2C.jra"_s);
    EXPECT_TRUE(QFileInfo::exists(files.results));
    EXPECT_FALSE(context.sei().SeiLoaded());
    EXPECT_FALSE(context.wak().WakLoaded());
    EXPECT_TRUE(context.den().DenLoaded());
    EXPECT_TRUE(context.tkg().TkgLoaded());
    EXPECT_TRUE(context.uma().UmaLoaded());
}

// Every load starts from empty readers: a file missing now shows nothing of the race before.
TEST_F(RaceContextTest, ALoadKeepsNothingOfTheRaceBefore) {
    write(kokura());
    PatRace other = raceAt(5, 2, 11, 10);
    const PatRaceFilePaths otherFiles = write(other);
    for (const QString& path : {otherFiles.raceCard, otherFiles.weights, otherFiles.pairOdds})
        QFile::remove(path);

    RaceContext context;
    context.LoadRace(settings(), u"小倉２日", 12);
    context.LoadRace(settings(), u"東京２日", 11);
    EXPECT_TRUE(context.wak().WakLoaded());
    EXPECT_FALSE(context.den().DenLoaded());
    EXPECT_TRUE(context.den().Bamei(1).isEmpty());
    EXPECT_FALSE(context.tkg().TkgLoaded());
    EXPECT_TRUE(context.tkg().Batai(1).trimmed().isEmpty());
    EXPECT_FALSE(context.uma().UmaLoaded());
    EXPECT_FALSE(context.sei().SeiLoaded());
    EXPECT_TRUE(context.sei().Tan(1).trimmed().isEmpty());
    EXPECT_EQ(context.RunnerCount(), 10);
}

// The runner count is that of the odds file read last: the quinella file, else the win file.
TEST_F(RaceContextTest, RunnerCountComesFromTheOddsFileReadLast) {
    const PatRaceFilePaths files = write(raceAt(5, 2, 11, 12));
    PatRace fewer = raceAt(5, 2, 11, 9);
    writeRecordFile(files.pairOdds, pairOddsRecord(fewer));

    RaceContext context;
    context.LoadPatOdds(oddsDir(), u"52B.jra"_s);
    EXPECT_EQ(context.RunnerCount(), 9);
    QFile::remove(files.pairOdds);
    context.LoadPatOdds(oddsDir(), u"52B.jra"_s);
    EXPECT_EQ(context.RunnerCount(), 12);
    QFile::remove(files.winOdds);
    context.LoadPatOdds(oddsDir(), u"52B.jra"_s);
    EXPECT_EQ(context.RunnerCount(), 0);
}

TEST_F(RaceContextTest, AnotherOddsSourceLeavesEveryReaderEmpty) {
    write(kokura());
    Settings kol = settings();
    kol.OddsType = 1;

    RaceContext context;
    context.LoadRace(settings(), u"小倉２日", 12);
    EXPECT_EQ(context.LoadRace(kol, u"小倉２日", 12), RaceLoadOutcome::SourceNotAvailable);
    EXPECT_FALSE(context.den().DenLoaded());
    EXPECT_FALSE(context.tkg().TkgLoaded());
    EXPECT_FALSE(context.wak().WakLoaded());
    EXPECT_FALSE(context.uma().UmaLoaded());
    EXPECT_FALSE(context.sei().SeiLoaded());
    EXPECT_TRUE(context.den().Bamei(1).isEmpty());
    EXPECT_EQ(context.RunnerCount(), 0);
}
