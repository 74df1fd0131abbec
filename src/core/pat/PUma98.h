#pragma once

#include "PatOddsRecord.h"

#include <QString>

// Quinella and wide odds of one race: the terminal's "Uo-" file, one record of 3971 bytes with
// the odds header and 153 pair entries of 25 bytes. Entry q holds the q-th pair of the runners in
// the order (1,2), (1,3) .. (1,n), (2,3) .. (n-1,n); entries past the race's pairs are blank.
namespace morv {

class pUma98 : public PatOddsRecord {
  public:
    pUma98();

    // Reads the odds at `path`; false, with UmaLoaded false, when there is no such file.
    bool Pat_Uma(const QString& path) { return load(path); }
    bool UmaLoaded() const { return loaded(); }

    QString GetOddsTime() const; // hour + ":" + minute + " 現在", even when the time is blank
    // Racemei + " " + Joken, or only Joken when the conditions begin with the race name.
    QString RaceCaption() const;

    // Pair entries, q = horse pair index 1..153, fields as stored; "" outside 1..153.
    QString UmaBan1(int q) const;
    QString UmaBan2(int q) const;
    QString Odds(int q) const;  // quinella odds
    QString wUmaL(int q) const; // wide odds, low end
    QString wUmaH(int q) const; // wide odds, high end
    // The pair in five characters: horses 3 and 12 give " 3-12", 10 and 11 "10-11".
    QString UmaRen(int q) const;
};

} // namespace morv
