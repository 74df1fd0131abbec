#pragma once

#include "PatRecord.h"

#include <QString>

// The race card of one race: the terminal's "De-" file, one record of 958 bytes with the race
// header, post time, course, race name and conditions and 18 horse entries of 48 bytes.
namespace morv {

class pDen : public PatRecord {
  public:
    pDen();

    // Reads the race card at `path`; false, with DenLoaded false, when there is no such file.
    bool Pat_den(const QString& path) { return load(path); }
    bool DenLoaded() const { return loaded(); }

    QString StartTime() const; // "発走 " + hour + ":" + minute; "" when the hour is blank
    QString SibaDirt() const;  // surface, one double-byte character
    QString RightLeft() const; // course direction, one double-byte character
    QString Kyori() const;     // distance in metres, 4 characters as stored
    QString Racemei() const;   // race name, trimmed
    QString Joken() const;     // race conditions, trimmed
    QString RaceCaption() const;
    QString Tosu() const; // number of runners, 2 characters as stored

    // Horse entries, h = horse number 1..18; an entry beyond the runners is blank and a number
    // outside 1..18 gives "".
    QString Wak(int h) const;     // frame number, 2 characters as stored
    QString Uma(int h) const;     // horse number, 2 characters as stored
    QString Bamei(int h) const;   // horse name, trimmed and in half-width form
    QString Kisi(int h) const;    // jockey: both parts of the name, each trimmed
    QString Kinryou(int h) const; // weight carried: "55.0" gives "55", "57.5" gives "57.5"
};

} // namespace morv
