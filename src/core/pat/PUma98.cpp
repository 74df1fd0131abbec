#include "PUma98.h"

#include "app/TextLayout.h"

namespace morv {
namespace {

inline constexpr qsizetype kRecordLength = 3971;
inline constexpr PatEntryTable kPairs{144, 25, 153};

} // namespace

pUma98::pUma98() : PatOddsRecord(kRecordLength) {}

QString pUma98::GetOddsTime() const {
    return oddsTime();
}

// Conditions that begin with the race name already carry it: the name is not shown twice.
QString pUma98::RaceCaption() const {
    return conditionsOpening() != Racemei() ? joinedCaption(Racemei(), Joken()) : Joken();
}

QString pUma98::UmaBan1(int q) const {
    return entryText(kPairs, q, 2, 2);
}

QString pUma98::UmaBan2(int q) const {
    return entryText(kPairs, q, 5, 2);
}

QString pUma98::Odds(int q) const {
    return entryText(kPairs, q, 7, 6);
}

QString pUma98::wUmaL(int q) const {
    return entryText(kPairs, q, 13, 6);
}

QString pUma98::wUmaH(int q) const {
    return entryText(kPairs, q, 19, 6);
}

QString pUma98::UmaRen(int q) const {
    return kPairs.holds(q) ? PairText(UmaBan1(q), UmaBan2(q)) : QString();
}

} // namespace morv
