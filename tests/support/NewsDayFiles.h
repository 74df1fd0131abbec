#pragma once

#include <QString>

// A full meeting day for the news window: twelve races of 18 runners in JvanDir, a horse record
// per runner with five past races, and the PAT odds of race 12 in OddsDir.
namespace morv::test {

// The day's stem (中山20020105); the folders are created when missing. Throws when a file
// cannot be written.
QString writeFullNewsDay(const QString& jvanDir, const QString& oddsDir);

// The same day from KOL: the race, runner and horse files in KolDir and the KOL odds of every
// race. Gives the stem (東京20020105).
QString writeFullKolNewsDay(const QString& kolDir);

} // namespace morv::test
