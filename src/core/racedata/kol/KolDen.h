#pragma once

#include "app/FixedRecord.h"
#include "racedata/RaceCardState.h"

#include <QString>

// The KOL race card of one meeting day: the race file KolDir + stem + ".de1", one race record per
// race, and the runner file stem + ".de2". The reader lists the day's races for the race
// selector, loads one race and one runner at a time and gives their fields as display texts.
// Runner entries count from 1 to 28.
namespace morv {

class KolDen {
  public:
    // A reader of the race files in `kolDir` that keeps the per-race tables to itself.
    explicit KolDen(QString kolDir);
    // A reader whose listing fills the per-race tables of `shared`.
    KolDen(QString kolDir, RaceCardState& shared);
    KolDen(const KolDen&) = delete;
    KolDen& operator=(const KolDen&) = delete;

    // Lists the day's races: the per-race runner totals and race numbers of every record. A
    // missing file leaves the tables as they were.
    void Den1_Tosu(const QString& stem);
    // Loads record `index` (1-based) as the current race; false, with the current race
    // unchanged, when the file is missing or holds no such record.
    bool Den1_News(const QString& stem, int index);
    // Makes `runner` (a ".de2" record) the current runner, as the news builder does per row.
    void setRunner(FixedRecord runner) { m_runner = std::move(runner); }

    // The number of whole race records of the file last read.
    int RecordCount() const { return m_records; }

    // The current race.
    QString Year() const;   // 4 digits as stored
    QString Month() const;  // value right-aligned in 2 characters
    QString Day() const;    // as Month
    QString Kaiji() const;  // last character of the meeting number
    QString Nichi() const;  // last character of the day number
    QString RaceNo() const; // value of the race number
    QString Yobi() const;   // "(" + weekday + ")"
    QString Baba() const;   // KOL venue name
    QString Caption() const;
    QString Label() const;    // 1回東京1日目 発走 10:05
    QString RaceName() const; // "第" + edition + "回 " when there is one, the name trimmed
    QString Grade() const;
    QString AgeClass() const;
    QString JokenFuka() const;  // additional condition
    QString JokenSitei() const; // designation
    QString Class() const;      // long class
    QString SibaDirt() const;   // 芝, ダ or ""
    QString Turf() const { return SibaDirt(); }
    QString Jump() const;       // 障害 for a jump race, else ""
    QString HeichiJump() const; // the jump flag as stored
    QString Couse() const;      // surface, distance, direction, lane and route
    QString Juryo() const;      // weight rule
    QString Kyori() const;      // 4 characters as stored
    QString Record() const;     // course record: time, horse, jockey, weight carried
    QString Hasou() const;      // "発走 " + HH:MM; "" when the post time is blank
    QString Tosu() const;       // number of runners as stored
    QString Time(int i) const;  // time i (1, 2) as stored
    QString Pace() const;
    QString Maeuri() const; // pre-sale
    // Runner entry i (1..28) as stored; "" outside.
    QString Wak(int i) const;
    QString Uma(int i) const;

    // The number of runners, 0 to the 28 entries a record has.
    int RunnerCount() const;

    // The current runner.
    QString Bamei() const;  // 30 bytes, half-width, trimmed
    QString Kisi() const;   // jockey: 8 bytes, trimmed
    QString Kinryo() const; // 550 gives 55.0; "" for 0
    QString Blinker() const;
    QString Age() const; // value of the age field
    QString Sex() const;
    QString Yosou() const;  // prediction mark
    QString Chokyo() const; // the three training evaluations, joined

  private:
    QString m_kolDir;
    RaceCardState m_own;
    RaceCardState* m_shared;
    FixedRecord m_race;
    FixedRecord m_runner;
    int m_records = 0;
};

} // namespace morv
