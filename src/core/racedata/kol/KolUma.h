#pragma once

#include "app/FixedRecord.h"
#include "racedata/RecordField.h"

#include <QString>

// One KOL horse record (a line of a meeting day's ".uma" file) as display texts: the horse's
// profile, its results counts as count lines and its last five races as four-line texts.
// Pedigree entries count from 1 to 4, past races from 1 (the last race run) to 5.
namespace morv {

class KolUma {
  public:
    // A horse record of blanks: every text is its field's default.
    KolUma();
    explicit KolUma(FixedRecord horse) : m_horse(std::move(horse)) {}

    // Replaces the current horse record, as the news builder does for each runner.
    void setHorse(FixedRecord horse) { m_horse = std::move(horse); }

    QString Bamei() const;      // 30 bytes of the name, half-width, trimmed
    QString Ketto(int i) const; // 30 bytes, half-width, untrimmed, cut to 20 characters
    QString Sex() const;
    QString Keiro() const; // coat colour
    QString Kigo() const;  // horse symbol
    QString Age() const;   // value of the age field
    QString BirthDate() const;
    QString Banusi() const; // owner: 20 bytes, trimmed
    QString Seisan() const; // breeder, as stored
    QString Sanchi() const; // breeding-area code, as stored
    QString Teki() const;   // trainer: 8 bytes, trimmed
    QString Tozai() const;  // affiliation, as stored
    QString Syokin(int i) const;
    // The one-byte codes, as stored; DirtTekisei(1) and (2) are DirtHeichi and DirtJump.
    QString Sirkyori() const;
    QString OmoHeichi() const;
    QString OmoJump() const;
    QString DirtHeichi() const;
    QString DirtJump() const;
    QString DirtTekisei(int i) const;
    QString Chifou(int i) const; // local-track count i (1..4), as stored

    // Count lines: first, second and third places and unplaced runs as " 3- 1- 0- 12".
    QString Total() const;
    QString Kyakusitu() const; // running styles
    QString Chokusen() const;  // straight courses
    QString Jump() const;      // jump races
    QString SibaDirtRight() const;
    QString SibaDirtLeft() const;
    // The record on surface "芝" or "ダ"; four zeros for any other surface.
    QString Turf(const QString& surface) const;
    // The record on heavy going (重 and 不良): of jump races when `jump`'s value is not 0, else
    // of the surface's races.
    QString OmoBaba(const QString& surface, const QString& jump) const;
    // The record over the distance classes around `distance`; four zeros outside 400..9999 m.
    QString KyoriSeiseki(const QString& distance) const;

    // Past race k (1..5).
    QString SeiKakutei(int k) const; // finishing position, or the abnormality's text
    QString Sei_Info(int k) const;   // four lines joined by CR LF; "" for an empty entry

  private:
    QString text(RecordField field) const { return fieldText(m_horse, field); }

    FixedRecord m_horse;
};

} // namespace morv
