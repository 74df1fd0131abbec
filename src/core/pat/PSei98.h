#pragma once

#include "PatRecord.h"

#include <QString>

// The results of one race: the terminal's "Ks-" file, one record of 714 bytes with the race
// header, weather and going, the first seven finishers and the winning numbers and payouts of
// every bet type (in yen per 100 yen). Entries without a payout are blank.
namespace morv {

class pSei98 : public PatRecord {
  public:
    pSei98();

    // Reads the results at `path`; false, with SeiLoaded false, when there is no such file.
    bool Pat_Sei(const QString& path) { return load(path); }
    bool SeiLoaded() const { return loaded(); }

    QString Tenki() const;      // weather, trimmed
    QString Babajoutai() const; // track condition, trimmed
    QString Racemei() const;    // race name, trimmed
    QString Joken() const;      // race conditions, trimmed
    QString RaceCaption() const;

    // Finishers in finishing order, i = 1..7, fields as stored; "" outside 1..7.
    QString Chakjun(int i) const; // finishing position
    QString ChakUma(int i) const; // horse number
    QString Bamei(int i) const;   // horse name
    QString Chaksa(int i) const;  // time or margin

    // Winning numbers as stored and payouts; "" for an entry number beyond the fixed counts.
    // The payouts of all but the wide bets are written "#,##0" when they hold a number.
    QString Tan(int i) const; // win, i = 1..3
    QString TanHaito(int i) const;
    QString Fuk(int i) const; // place, i = 1..5
    QString FukHaito(int i) const;
    QString WakRen(int i) const; // bracket quinella frame pair, i = 1..3
    QString WakHaito(int i) const;
    QString UmaRen(int i) const; // quinella horse pair, i = 1..3
    QString UmaHaito(int i) const;
    QString WideRen(int i) const;   // wide horse pair, i = 1..6
    QString WideHaito(int i) const; // as stored, never reformatted
};

} // namespace morv
