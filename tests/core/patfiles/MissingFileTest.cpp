#include "pat/PDen.h"
#include "pat/PSei98.h"
#include "pat/PTkg.h"
#include "pat/PUma98.h"
#include "pat/PWak.h"
#include "PatFileTest.h"
#include "PlausibleRace.h"

#include <functional>
#include <QDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class MissingFile : public PatFileTest {};

// Each reader's load and its loaded flag afterwards, as one call.
struct ReaderCase {
    const char* name;
    std::function<QByteArray(const PatRace&)> record;
    std::function<std::pair<bool, bool>(const QString& path)> load;
};

template <typename Reader, typename Load, typename Flag>
std::function<std::pair<bool, bool>(const QString&)> loader(Load load, Flag flag) {
    return [load, flag](const QString& path) {
        Reader reader;
        const bool result = (reader.*load)(path);
        return std::pair{result, (reader.*flag)()};
    };
}

const ReaderCase kReaders[] = {
    {"race card", raceCardRecord, loader<pDen>(&pDen::Pat_den, &pDen::DenLoaded)},
    {"weights", weightRecord, loader<pTkg>(&pTkg::Pat_Tkg, &pTkg::TkgLoaded)},
    {"win odds", winOddsRecord, loader<pWak>(&pWak::Pat_Wak, &pWak::WakLoaded)},
    {"win odds ranked", winOddsRecord, loader<pWak>(&pWak::Pat_Wak_Ninki, &pWak::WakLoaded)},
    {"pair odds", pairOddsRecord, loader<pUma98>(&pUma98::Pat_Uma, &pUma98::UmaLoaded)},
    {"results", resultsRecord, loader<pSei98>(&pSei98::Pat_Sei, &pSei98::SeiLoaded)},
};

} // namespace

TEST_F(MissingFile, IsNotLoadedAndNoError) {
    QDir().mkpath(pathOf(u"folder.jra"_s));
    for (const ReaderCase& r : kReaders) {
        EXPECT_EQ(r.load(pathOf(u"De-99C.jra"_s)), std::pair(false, false)) << r.name;
        EXPECT_EQ(r.load(pathOf(u"no/such/folder/De-52B.jra"_s)), std::pair(false, false))
            << r.name;
        EXPECT_EQ(r.load(pathOf(u"folder.jra"_s)), std::pair(false, false)) << r.name;
    }
}

TEST_F(MissingFile, NamesMatchWhateverTheCaseOfTheirLetters) {
    for (const ReaderCase& r : kReaders) {
        write(u"XX-52B.JRA"_s, r.record(plausibleRace()));
        EXPECT_EQ(r.load(pathOf(u"xx-52b.jra"_s)), std::pair(true, true)) << r.name;
    }
}

TEST_F(MissingFile, ClearsTheFlagOfAnEarlierLoad) {
    const PatRace race = plausibleRace(8);
    pDen den;
    ASSERT_TRUE(den.Pat_den(write(u"De-52B.jra"_s, raceCardRecord(race))));
    EXPECT_FALSE(den.Pat_den(pathOf(u"De-52C.jra"_s)));
    EXPECT_FALSE(den.DenLoaded());

    pWak wak;
    ASSERT_TRUE(wak.Pat_Wak_Ninki(write(u"Zo-52B.jra"_s, winOddsRecord(race))));
    EXPECT_FALSE(wak.Pat_Wak_Ninki(pathOf(u"Zo-52C.jra"_s)));
    EXPECT_FALSE(wak.WakLoaded());
}

TEST_F(MissingFile, AReaderThatNeverLoadedAnswersBlank) {
    const pDen den;
    const pWak wak;
    const pSei98 sei;
    EXPECT_FALSE(den.DenLoaded());
    EXPECT_EQ(den.StartTime() + den.Bamei(1) + den.RaceCaption(), u"");
    EXPECT_EQ(wak.Ninki(1) + wak.GetOddsTime(), u"");
    EXPECT_EQ(wak.RunnerCount(), 0);
    EXPECT_EQ(sei.UmaHaito(1), u"       ");
}
