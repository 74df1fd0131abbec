#pragma once

#include <QString>
#include <vector>

namespace morv {

class Kolodz;

// The KOL odds of a race as the news shows them: each runner's win odds and popularity, by
// horse number from 1; "" for a horse it does not hold.
struct KolNewsOdds {
    bool loaded = false;
    std::vector<QString> win;        // horse h at h - 1
    std::vector<QString> popularity; // the same

    QString Tan(int horse) const { return entry(win, horse); }
    QString Ninki(int horse) const { return entry(popularity, horse); }

  private:
    static QString entry(const std::vector<QString>& texts, int horse) {
        return horse >= 1 && std::size_t(horse) <= texts.size() ? texts[std::size_t(horse - 1)]
                                                                : QString();
    }
};

// The odds `kolodz` holds after Kol_Info: loaded as it is, each horse's Tan and Ninki.
KolNewsOdds KolNewsOddsOf(const Kolodz& kolodz);

} // namespace morv
