#pragma once

#include "KolPairIndex.h"
#include "racedata/RecordField.h"

#include <array>
#include <QString>
#include <QStringView>

// The KOL odds of one race (Kolodz): a record of a meeting day's ".ods" file with its fields as
// display texts. The file has win, bracket quinella and quinella odds; place and wide odds are
// estimated from them (KolOddsText). Horses count from 1, bracket pairs by BracketPairIndex,
// horse pairs by KolPairIndex.
namespace morv {

class Kolodz {
  public:
    // Race `race` of the meeting day `stem` from KolDir + stem + ".ods": record number `race`,
    // as blanks when the file is shorter. A missing file leaves nothing loaded.
    void Kol_Odds(const QString& kolDir, QStringView stem, int race);
    // Kol_Odds, then the pair texts and the runners' popularity.
    void Kol_Info(const QString& kolDir, QStringView stem, int race);

    bool KolLoaded() const { return m_loaded; }
    // The race's runners as the record gives them; 0 when nothing is loaded.
    int RunnerCount() const { return m_runners; }
    // The runners of the day's earlier races, by their records: where the race's runner records
    // start in the day's race card.
    int RunnersBefore() const { return m_runnersBefore; }

    QString Baba() const;  // venue name
    QString Yobi() const;  // weekday text
    QString Grade() const; // grade text
    QString Juryo() const; // weight-rule text
    QString AgeClass() const;
    QString Joken() const;   // the race card's long class
    QString Kaiji() const;   // meeting number, its last character
    QString Hiji() const;    // day number, its last character
    QString Race() const;    // without a leading zero, right-aligned in 2
    QString Tuki() const;    // month, the same
    QString Hizuke() const;  // day, the same
    QString Nendo() const;   // year as stored
    QString Tosu() const;    // runners as stored
    QString Racemei() const; // race name, trimmed
    // Age class, class, name, grade and weight rule joined by blanks.
    QString RaceCaption() const;
    // "東京 02年  1月  5日 1回 1日", as the PAT odds files give it.
    QString DateCaption() const;
    // 当日発売 for a forecast of a same-day sale, 前日発売 for advance-sale odds.
    QString Maeuri() const;
    // 予想オッズ for a forecast, else the odds time: "10:05 現在".
    QString MaeuriTime() const;

    QString Tan(int horse) const;
    QString FukL(int horse) const;
    QString FukH(int horse) const;
    QString WakOdds(int bracketPair) const;
    QString UmaOdds(int pair) const;
    QString WideL(int pair) const;
    QString WideH(int pair) const;

    // After Kol_Info: "1-8" by bracket pair, " 1-18" by horse pair, and the popularity rank of
    // each runner by its win odds.
    QString WakRen(int bracketPair) const;
    QString UmaRen(int pair) const;
    QString Ninki(int horse) const;

  private:
    QString field(RecordField f) const;
    QString winField(int horse) const;
    QString quinellaField(int pair) const;
    void fillPairTexts();
    void rankRunners();

    FixedRecord m_record;
    bool m_loaded = false;
    int m_runners = 0;
    int m_runnersBefore = 0;
    std::array<QString, 36> m_framePairs;
    std::array<QString, kKolPairs> m_horsePairs;
    std::array<QString, kKolHorses> m_popularity;
};

} // namespace morv
