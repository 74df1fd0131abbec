#pragma once

#include "app/FixedRecord.h"

#include <QDate>
#include <QString>

// One JRA-VAN horse record (a line of a meeting day's ".uma" file) as display texts: the horse's
// profile, its results counts as count lines and its last five races as four-line texts.
namespace morv {

class JvanUma {
  public:
    // A horse record of blanks: every text is its field's default.
    JvanUma();
    explicit JvanUma(FixedRecord horse);

    // Replaces the current horse record, as the news builder does for each runner.
    void setHorse(FixedRecord horse) { m_horse = std::move(horse); }

    QString Bamei() const;      // 18 bytes of the name, half-width, trimmed
    QString Ketto(int i) const; // pedigree entry i (0..5), as Bamei; "" outside 0..5
    QString Sex() const;
    QString Keiro() const; // coat colour
    QString Kigo() const;  // horse symbol
    // The calendar year of `today` minus the birth year: the age the program shows, whatever
    // the race's date.
    QString Age(QDate today = QDate::currentDate()) const;
    QString BirthDate() const;        // YYYY/MM/DD as stored
    QString Banusi() const;           // owner: 40 bytes, trimmed
    QString Seisan() const;           // breeder: 40 bytes, trimmed
    QString Sanchi() const;           // breeding area, trimmed
    QString Teki() const;             // trainer: 6 bytes, half-width, trimmed
    QString SyokinHon() const;        // prize money, first amount, as stored
    QString SyokinFuka() const;       // prize money, second amount, as stored
    QString SyokinTotal(int i) const; // total entry i (0..1), as stored

    // Count lines: first, second and third places and unplaced runs as " 3- 1- 0- 12".
    QString Total() const;
    QString SibaDirtRight() const; // turf and dirt, right-handed courses
    QString SibaDirtLeft() const;  // turf and dirt, left-handed courses
    // The record on surface "芝" or "ダ"; four zeros for any other surface.
    QString Turf(const QString& surface) const;
    // The record on heavy going (重 and 不良): of jump races when `jump`'s value is not 0,
    // whatever the surface; else of the surface's races.
    QString OmoBaba(const QString& surface, const QString& jump) const;
    // The record at the distance class of `distance`: up to 1600 m, 1601 to 2200 m, 2201 to
    // 9999 m; four zeros below 400 m or above 9999 m.
    QString KyoriSeiseki(const QString& distance) const;

    // Past race k (0 = the last race run .. 4).
    QString SeiKakutei(int k) const; // finishing position as stored
    QString Sei_Info(int k) const;   // four lines joined by CR LF; "" for an empty entry

    QString Kyakusitu() const { return {}; }
    QString OmoHeichi(int) const { return {}; }
    QString OmoJump(int) const { return {}; }
    QString DirtHeichi(int) const { return {}; }
    QString DirtJump(int) const { return {}; }

  private:
    FixedRecord m_horse;
};

} // namespace morv
