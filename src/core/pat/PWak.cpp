#include "PWak.h"

#include "app/Formats.h"
#include "app/TextValue.h"

#include <algorithm>

namespace morv {
namespace {

inline constexpr qsizetype kRecordLength = 828;
inline constexpr PatEntryTable kHorses{142, 18, kPatHorseEntries};
inline constexpr PatEntryTable kBrackets{466, 10, 36};

QString twoDigits(const QString& number) {
    return formatNumber(numericValue(number), u"00");
}

} // namespace

pWak::pWak() : PatOddsRecord(kRecordLength) {}

bool pWak::Pat_Wak_Ninki(const QString& path) {
    if (!Pat_Wak(path))
        return false;
    rankByWinOdds();
    return true;
}

void pWak::rankByWinOdds() {
    m_ninki.fill(QString());
    // A runner count beyond the record's 18 entries ranks the 18 there are.
    const int runners = std::clamp(RunnerCount(), 0, kHorses.count);
    std::array<double, kPatHorseEntries> odds{};
    for (int h = 1; h <= runners; ++h)
        odds[h - 1] = numericValue(Tan(h));
    for (int h = 1; h <= runners; ++h) {
        const double t = odds[h - 1];
        int rank = runners;
        if (t > 0)
            rank = 1 + int(std::count_if(odds.begin(), odds.begin() + runners,
                                         [t](double other) { return other > 0 && other < t; }));
        m_ninki[h - 1] = QString::number(rank);
    }
}

QString pWak::GetOddsTime() const {
    return oddsHourIsBlank() ? QString() : oddsTime();
}

QString pWak::RaceCaption() const {
    const QString name = Racemei();
    return name.isEmpty() ? Joken() : name;
}

QString pWak::DateFile() const {
    return twoDigits(Nendo()) + twoDigits(Tuki()) + twoDigits(Hizuke());
}

QString pWak::UmaBan(int h) const {
    return entryText(kHorses, h, 1, 2);
}

QString pWak::Tan(int h) const {
    return entryText(kHorses, h, 3, 5);
}

QString pWak::FukL(int h) const {
    return entryText(kHorses, h, 8, 5);
}

QString pWak::FukH(int h) const {
    return entryText(kHorses, h, 13, 5);
}

QString pWak::WakBan1(int k) const {
    return entryText(kBrackets, k, 2, 1);
}

QString pWak::WakBan2(int k) const {
    return entryText(kBrackets, k, 4, 1);
}

QString pWak::Odds(int k) const {
    return entryText(kBrackets, k, 5, 5);
}

QString pWak::WakRen(int k) const {
    return kBrackets.holds(k) ? WakBan1(k) + u'-' + WakBan2(k) : QString();
}

QString pWak::Ninki(int h) const {
    return kHorses.holds(h) ? m_ninki[h - 1] : QString();
}

} // namespace morv
