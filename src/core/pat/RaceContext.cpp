#include "RaceContext.h"

#include "app/Settings.h"
#include "app/TextValue.h"
#include "PatNames.h"

namespace morv {
namespace {

// "Ks-" + V + Y + K + N + R + ".jra": the venue from the key, the rest from the odds file.
QString resultsFileName(const QString& key, const pWak& wak) {
    return kPrefixKs + key.left(1) + wak.Nendo().right(1) + wak.Kaiji() + wak.Hiji() +
           RaceHex(toInt16(numericValue(wak.Race()))) + kPatFileExtension;
}

} // namespace

RaceLoadOutcome RaceContext::LoadRace(const Settings& settings, QStringView meetingName, int race) {
    if (settings.OddsType != 0) {
        *this = RaceContext();
        return RaceLoadOutcome::SourceNotAvailable;
    }
    m_jvanDir = settings.JvanDir;
    LoadPatRace(settings.OddsDir, PatFileName(meetingName, race));
    return RaceLoadOutcome::PatFiles;
}

void RaceContext::LoadPatRace(const QString& oddsDir, const QString& key) {
    m_den = pDen();
    m_tkg = pTkg();
    m_sei = pSei98();
    LoadPatOdds(oddsDir, key);
    m_den.Pat_den(oddsDir + kPrefixDe + key);
    m_tkg.Pat_Tkg(oddsDir + kPrefixUt + key);
    if (wak().WakLoaded())
        m_sei.Pat_Sei(oddsDir + resultsFileName(key, wak()));
}

void RaceContext::LoadPatOdds(const QString& oddsDir, const QString& key) {
    m_odds = RaceOdds::load(oddsDir, key, true);
}

} // namespace morv
