#pragma once

#include "PatRecord.h"

#include <QString>

// The 142-byte header the two odds files ("Zo-", "Uo-") share: date, venue, meeting, race, the
// time the odds were taken, race name, conditions and the number of runners.
namespace morv {

class PatOddsRecord : public PatRecord {
  public:
    QString Racemei() const; // race name, trimmed
    QString Joken() const;   // race conditions (64 bytes), trimmed
    QString Tosu() const;    // number of runners, 2 characters as stored
    // Baba + " " + year's last two characters + "年 " + Tuki + "月 " + Hizuke + "日 " + Kaiji +
    // "回 " + Hiji + "日".
    QString DateCaption() const;

    // The numeric value of Tosu: the race's runner count as the odds file gives it.
    int RunnerCount() const;

  protected:
    explicit PatOddsRecord(qsizetype recordLength);

    // hour + ":" + minute + " 現在", the fields as stored.
    QString oddsTime() const;
    bool oddsHourIsBlank() const;
    // The first 28 bytes of the conditions, as many as the race name field has, trimmed.
    QString conditionsOpening() const;
};

} // namespace morv
