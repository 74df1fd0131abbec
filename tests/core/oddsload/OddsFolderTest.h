#pragma once

#include "QtPrinters.h"

#include "PatRaceFileWriter.h"
#include "PlausibleRace.h"

#include <gtest/gtest.h>
#include <ostream>
#include <QString>
#include <QTemporaryDir>

namespace morv::test {

// A test with a data folder of its own, ending in "/" as the folder settings do.
class OddsFolderTest : public ::testing::Test {
  protected:
    QString oddsDir() const { return m_dir.path() + u'/'; }
    PatRaceFilePaths write(const PatRace& race) const { return writePatRaceFiles(oddsDir(), race); }

  private:
    QTemporaryDir m_dir;
};

// A race of `runners` runners at `venue` (code) on day `day`, race `number`.
inline PatRace raceAt(int venue, int day, int number, int runners = 12) {
    PatRace race = plausibleRace(runners);
    race.venue = venue;
    race.dayNumber = day;
    race.race = number;
    return race;
}

} // namespace morv::test
