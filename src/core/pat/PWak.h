#pragma once

#include "PatOddsRecord.h"

#include <array>
#include <QString>

// Win, place and bracket quinella odds of one race: the terminal's "Zo-" file, one record of 828
// bytes with the odds header, 18 horse entries of 18 bytes and 36 bracket entries of 10 bytes.
// Odds are texts exactly as stored; "ﾄﾘｹｼ" marks a scratched horse.
namespace morv {

class pWak : public PatOddsRecord {
  public:
    pWak();

    // Reads the odds at `path`; false, with WakLoaded false, when there is no such file.
    bool Pat_Wak(const QString& path) { return load(path); }
    // As Pat_Wak, then ranks the runners by win odds (see Ninki).
    bool Pat_Wak_Ninki(const QString& path);
    bool WakLoaded() const { return loaded(); }

    QString GetOddsTime() const; // hour + ":" + minute + " 現在"; "" when the hour is blank
    QString RaceCaption() const; // Racemei, or Joken when the name is empty
    QString DateFile() const;    // year, month and day in 8 digits

    // Horse entries, h = horse number 1..18, fields as stored; "" outside 1..18.
    QString UmaBan(int h) const;
    QString Tan(int h) const;  // win odds
    QString FukL(int h) const; // place odds, low end
    QString FukH(int h) const; // place odds, high end

    // Bracket entries, k = bracket pair index 1..36, fields as stored; "" outside 1..36.
    QString WakBan1(int k) const;
    QString WakBan2(int k) const;
    QString Odds(int k) const;   // bracket quinella odds
    QString WakRen(int k) const; // WakBan1 + "-" + WakBan2

    // Popularity of horse h by win odds after Pat_Wak_Ninki: "1" for the favourite, equal odds
    // share a rank and the next rank is skipped, a horse without odds ranks as the runner count.
    // "" for a horse beyond the runners or before any ranking.
    QString Ninki(int h) const;

  private:
    void rankByWinOdds();

    std::array<QString, kPatHorseEntries> m_ninki;
};

} // namespace morv
