#pragma once

#include "PDen.h"
#include "PSei98.h"
#include "PTkg.h"
#include "RaceOdds.h"

#include <QString>
#include <QStringView>

// The race being looked at: race card, weights, odds and results of one race, with their loaded
// flags. Every load replaces the readers, so nothing of an earlier race survives it.
namespace morv {

struct Settings;

enum class RaceLoadOutcome {
    PatFiles,           // the race's files were read from OddsDir, as far as they exist
    SourceNotAvailable, // the odds source chosen in the settings cannot be read: all empty
};

class RaceContext {
  public:
    // Race `race` of the meeting `meetingName` (中山８日). With OddsType 0 its PAT file key is
    // formed from the name and the files are read from OddsDir; the other odds source (KOL) is
    // not available yet, so every reader is left empty.
    RaceLoadOutcome LoadRace(const Settings& settings, QStringView meetingName, int race);

    // Odds, race card and weights of the race `key` (V + N + R + ".jra"), then its results,
    // whose name is formed from the key's venue and the odds file's year, meeting, day and race.
    // Without the "Zo-" file there is nothing to form that name from: no results are loaded.
    void LoadPatRace(const QString& oddsDir, const QString& key);

    // Win odds with popularity and the quinella/wide odds of the race `key`.
    void LoadPatOdds(const QString& oddsDir, const QString& key);

    const pDen& den() const { return m_den; }
    const pTkg& tkg() const { return m_tkg; }
    const pWak& wak() const { return m_odds.wak; }
    const pUma98& uma() const { return m_odds.uma; }
    const pSei98& sei() const { return m_sei; }
    const RaceOdds& odds() const { return m_odds; }

    // The current runner count: that of the odds file read last, 0 without odds.
    int RunnerCount() const { return m_odds.RunnerCount(); }
    // The JRA-VAN data folder of the settings LoadRace was given: the odds window looks there for
    // a race card when the race has no PAT one. Empty after LoadPatRace alone.
    const QString& jvanDir() const { return m_jvanDir; }

  private:
    pDen m_den;
    pTkg m_tkg;
    RaceOdds m_odds;
    pSei98 m_sei;
    QString m_jvanDir;
};

} // namespace morv
