#pragma once

#include "app/FixedRecord.h"
#include "racedata/RaceCardState.h"

#include <QString>

// The JRA-VAN race card of one meeting day: the race file JvanDir + stem + ".den", one race
// record per race. The reader lists the day's races for the race selector, loads one race and
// gives every field of the race and of its runner slots as display text.
namespace morv {

class Grid;

// The columns of the odds window's race grid that a race card fills.
struct RaceCardColumns {
    int name;
    int jockey;
    int carried; // weight carried
};

class JvanDen {
  public:
    // A reader of the race files in `jvanDir` that keeps what its loads leave to itself.
    explicit JvanDen(QString jvanDir);
    // A reader whose loads leave the loaded flag and the per-race tables in `shared`.
    JvanDen(QString jvanDir, RaceCardState& shared);
    JvanDen(const JvanDen&) = delete;
    JvanDen& operator=(const JvanDen&) = delete;

    // Lists the day's races: the per-race runner totals and race numbers of every record. A
    // missing file leaves the tables as they were and the flag false.
    void Den_Tosu(const QString& stem);
    // Loads record `index` (1-based) as the current race; the flag stays false. False, with the
    // current race unchanged, when the file is missing or holds no such record.
    bool Den_News(const QString& stem, int index);
    // Loads the first record whose race number has the value `race` and sets the flag; false,
    // with the flag false and the current race unchanged, when no record has it.
    bool Den_Pat(const QString& stem, int race);
    // Den_Pat, then the runners' names, jockeys and weights carried into rows 1.. of the grid,
    // runner slot r - 1 in row r, as far as both the race's runners and the grid's rows go.
    // A race that is not found leaves the grid unchanged.
    bool Jvan_Load(const QString& stem, int race, Grid& grid, const RaceCardColumns& columns);

    bool DenLoaded() const { return m_shared->loaded; }
    // The number of race records of the file last read by Den_Tosu, Den_News or Den_Pat.
    int RecordCount() const { return m_records; }

    // The key of the current race in the PAT terminal's file names: venue code, day number and
    // race number in hexadecimal, then ".jra" (05, 02, 11 give 52B.jra).
    QString PatName() const;

    // The current race.
    QString Year() const;     // 4 digits as stored
    QString Month() const;    // value right-aligned in 2 characters
    QString Day() const;      // as Month
    QString Kaiji() const;    // last character of the meeting number
    QString Nichi() const;    // last character of the day number
    QString Yobi() const;     // "(" + weekday + ")"
    QString Baba() const;     // venue name
    QString RaceNo() const;   // value of the race number
    QString Caption() const;  // 東京 02年  1月  5日 1回 1日
    QString Label() const;    // 1回東京1日目 発走 10:05
    QString RaceName() const; // "第" + edition + "回 " when there is one, the name's 30 bytes
    QString Grade() const;
    QString Syubetu() const; // race kind
    QString Class() const;   // short class of the fifth condition code
    QString Joken() const;   // long class of the fifth condition code
    QString Juryo() const;   // weight rule
    QString Track() const;
    QString SibaDirt() const;    // 芝, ダ, 障 or ""
    QString HeichiJump() const;  // "1" for a jump race, else "0"
    QString Kyori() const;       // distance right-aligned in 4 characters
    QString Hasou() const;       // "発走 " + HH + ":" + MM; "" when the post time is blank
    QString Tosu() const;        // number of runners, 2 digits as stored
    QString Maeuri() const;      // pre-sale
    QString Syokin(int i) const; // entry i (0..4) of the second prize-money list, as stored
    QString AgeClass() const { return {}; }
    QString Record() const { return {}; }

    // Runner slot i (0..17), the (i + 1)-th runner; "" for a slot outside 0..17.
    QString Uma(int i) const;   // horse number right-aligned in 2 characters
    QString Wak(int i) const;   // frame number as stored
    QString Bamei(int i) const; // horse name, 18 bytes as stored
    QString Sex(int i) const;
    QString Kinryo(int i) const;  // 550 gives 55.0; a first digit 0 or blank: as stored
    QString Blinker(int i) const; // as stored
    QString Kisi(int i) const;    // jockey: 6 bytes, half-width, trimmed
    QString Teki(int i) const;    // trainer, as Kisi
    QString Minarai(int i) const; // apprentice mark

    // The runner count as a number, 0 to the 18 slots a record has.
    int RunnerCount() const;

  private:
    QString m_jvanDir;
    RaceCardState m_own;
    RaceCardState* m_shared;
    FixedRecord m_race;
    int m_records = 0;
};

} // namespace morv
