#include "KolUma.h"

#include "app/TextValue.h"
#include "KolCodes.h"
#include "KolHorseLayout.h"
#include "KolPastRaceText.h"
#include "racedata/CountLine.h"
#include "racedata/FieldCut.h"

namespace morv {
namespace {

using namespace kol_horse;

PlaceCounts countsOf(const FixedRecord& horse, const RecordEntries& group, RecordField count) {
    PlaceCounts counts{};
    for (int c = 1; c <= group.count; ++c)
        counts[std::size_t(c - 1)] = integerValue(fieldText(horse, group.field(c, count)));
    return counts;
}

PlaceCounts countsOf(const FixedRecord& horse, const RecordEntries& group) {
    return countsOf(horse, group, kCount2);
}

// Group `index` (from 1) of a run of count groups (by going, by distance).
PlaceCounts countsOf(const FixedRecord& horse, const RecordEntries& run, int index) {
    return countsOf(horse, countGroup(run.field(index, kCountGroup).offset, 2));
}

// Going groups 3 and 4: 重 and 不良.
PlaceCounts heavyCounts(const FixedRecord& horse, const RecordEntries& run) {
    return SumCounts(countsOf(horse, run, 3), countsOf(horse, run, 4));
}

struct DistanceWindow {
    int upTo; // metres
    int firstClass;
    int lastClass;
};

// The distance classes summed for a race up to each distance, from 400 m.
constexpr DistanceWindow kDistanceWindows[] = {
    {1200, 1, 2}, {1400, 1, 3}, {1600, 2, 4}, {1800, 3, 5},
    {2000, 5, 7}, {2200, 6, 8}, {9999, 7, 8},
};

} // namespace

KolUma::KolUma() : m_horse(QByteArray(), kLength) {}

QString KolUma::Bamei() const {
    return CutField(kKolHorseCut, text(kName), 0);
}

QString KolUma::Ketto(int i) const {
    return CutField(kKolHorseCut, text(kPedigree.field(i, kPedigreeName)), 1).left(20);
}

QString KolUma::Sex() const {
    return KolSex(text(kSex));
}

QString KolUma::Keiro() const {
    return KolCoatColour(text(kCoatColour));
}

QString KolUma::Kigo() const {
    return KolHorseSymbol(text(kSymbol));
}

QString KolUma::Age() const {
    return numberText(numericValue(text(kAge)));
}

QString KolUma::BirthDate() const {
    return text(kBirthYear) + u'/' + text(kBirthMonth) + u'/' + text(kBirthDay);
}

QString KolUma::Banusi() const {
    return CutField(kKolText20Cut, text(kOwner), 0);
}

QString KolUma::Seisan() const {
    return text(kBreeder);
}

QString KolUma::Sanchi() const {
    return text(kBreedingArea);
}

QString KolUma::Teki() const {
    return CutField(kKolPersonCut, text(kTrainer), 0);
}

QString KolUma::Tozai() const {
    return text(kAffiliation);
}

QString KolUma::Syokin(int i) const {
    return text(kPrizes.field(i, kPrize));
}

QString KolUma::Sirkyori() const {
    return text(kDistanceAptitude);
}

QString KolUma::OmoHeichi() const {
    return text(kHeavyFlat);
}

QString KolUma::OmoJump() const {
    return text(kHeavyJump);
}

QString KolUma::DirtHeichi() const {
    return text(kDirtFlat);
}

QString KolUma::DirtJump() const {
    return text(kDirtJump);
}

QString KolUma::DirtTekisei(int i) const {
    if (i == 1)
        return DirtHeichi();
    return i == 2 ? DirtJump() : QString();
}

QString KolUma::Chifou(int i) const {
    return text(kLocalCounts.field(i, kCount3));
}

QString KolUma::Total() const {
    return CountLine(countsOf(m_horse, kAllRaceCounts, kCount3));
}

QString KolUma::Kyakusitu() const {
    return CountLine(countsOf(m_horse, kRunningStyleCounts));
}

QString KolUma::Chokusen() const {
    return CountLine(countsOf(m_horse, kStraightCounts));
}

QString KolUma::Jump() const {
    return CountLine(countsOf(m_horse, kJumpCounts));
}

QString KolUma::SibaDirtRight() const {
    return CountLine(
        SumCounts(countsOf(m_horse, kTurfRightCounts), countsOf(m_horse, kDirtRightCounts)));
}

QString KolUma::SibaDirtLeft() const {
    return CountLine(
        SumCounts(countsOf(m_horse, kTurfLeftCounts), countsOf(m_horse, kDirtLeftCounts)));
}

QString KolUma::Turf(const QString& surface) const {
    if (surface == u"芝")
        return CountLine(
            SumCounts(countsOf(m_horse, kTurfRightCounts), countsOf(m_horse, kTurfLeftCounts)));
    if (surface == u"ダ")
        return CountLine(
            SumCounts(countsOf(m_horse, kDirtRightCounts), countsOf(m_horse, kDirtLeftCounts)));
    return CountLine({});
}

QString KolUma::OmoBaba(const QString& surface, const QString& jump) const {
    if (numericValue(jump) != 0)
        return CountLine(heavyCounts(m_horse, kJumpGoingCounts));
    if (surface == u"芝")
        return CountLine(heavyCounts(m_horse, kTurfGoingCounts));
    if (surface == u"ダ")
        return CountLine(heavyCounts(m_horse, kDirtGoingCounts));
    return CountLine({});
}

QString KolUma::KyoriSeiseki(const QString& distance) const {
    const double metres = numericValue(distance);
    PlaceCounts sum{};
    if (metres < 400)
        return CountLine(sum);
    for (const DistanceWindow& window : kDistanceWindows) {
        if (metres > window.upTo)
            continue;
        for (int c = window.firstClass; c <= window.lastClass; ++c)
            sum = SumCounts(sum, SumCounts(countsOf(m_horse, kTurfDistanceCounts, c),
                                           countsOf(m_horse, kDirtDistanceCounts, c)));
        break;
    }
    return CountLine(sum);
}

QString KolUma::SeiKakutei(int k) const {
    return KolPastFinish(m_horse, k);
}

QString KolUma::Sei_Info(int k) const {
    return KolPastRaceText(m_horse, k);
}

} // namespace morv
