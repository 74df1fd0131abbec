#pragma once

#include "PatRecord.h"

#include <QString>

// The horse weights of one race: the terminal's "Ut-" file, one record of 270 bytes with the race
// header, post time, race name and conditions and 18 horse entries of 10 bytes.
namespace morv {

class pTkg : public PatRecord {
  public:
    pTkg();

    // Reads the weights at `path`; false, with TkgLoaded false, when there is no such file.
    bool Pat_Tkg(const QString& path) { return load(path); }
    bool TkgLoaded() const { return loaded(); }

    QString StartTime() const; // hour + ":" + minute, as stored
    QString Kyori() const;     // distance in metres, 4 characters as stored
    QString Racemei() const;   // race name, trimmed
    QString Joken() const;     // race conditions, trimmed
    QString RaceCaption() const;
    QString Tosu() const; // number of runners, 2 characters as stored

    // Horse entries, h = horse number 1..18; a number outside 1..18 gives "".
    QString Uma(int h) const;   // horse number, 2 characters as stored
    QString Batai(int h) const; // body weight in kg, 3 characters as stored
    QString Zogen(int h) const; // size of the weight change in kg, trimmed
    QString Minarai(int h) const; // jockey mark: "☆", "▲", "△", "ﾄﾘｹｼ" (scratched) or ""
    QString PlsMns(int h) const; // sign of the change: "+", "-", "初" (first start) or ""
};

} // namespace morv
