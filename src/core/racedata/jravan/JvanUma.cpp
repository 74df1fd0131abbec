#include "JvanUma.h"

#include "app/TextValue.h"
#include "JvanCodes.h"
#include "JvanHorseLayout.h"
#include "PastRaceText.h"
#include "racedata/CountLine.h"
#include "racedata/FieldCut.h"

namespace morv {
namespace {

using namespace jvan_horse;

PlaceCounts countsAt(const FixedRecord& horse, qsizetype group) {
    PlaceCounts counts{};
    for (int c = 0; c < kCountsPerGroup; ++c)
        counts[std::size_t(c)] =
            integerValue(fieldText(horse, {group + kCountWidth * c, kCountWidth}));
    return counts;
}

// Group `index` of a run of count groups (by going, by distance).
PlaceCounts countsAt(const FixedRecord& horse, qsizetype firstGroup, int index) {
    return countsAt(horse, firstGroup + kGroupSize * index);
}

const PlaceCounts kNoCounts{};

// The distance class of a distance in metres: 0 up to 1600, 1 up to 2200, 2 up to 9999; -1
// outside 400..9999.
int distanceClass(double metres) {
    if (metres >= 400 && metres <= 1600)
        return 0;
    if (metres > 1600 && metres <= 2200)
        return 1;
    if (metres > 2200 && metres <= 9999)
        return 2;
    return -1;
}

} // namespace

JvanUma::JvanUma() : m_horse(QByteArray(), kLength) {}

JvanUma::JvanUma(FixedRecord horse) : m_horse(std::move(horse)) {}

QString JvanUma::Bamei() const {
    return CutField(kJvanHorseCut, fieldText(m_horse, kName), 0);
}

QString JvanUma::Ketto(int i) const {
    return CutField(kJvanHorseCut, fieldText(m_horse, kPedigree.field(i, kPedigreeName)), 0);
}

QString JvanUma::Sex() const {
    return JvanSex(fieldText(m_horse, kSex));
}

QString JvanUma::Keiro() const {
    return JvanCoatColour(fieldText(m_horse, kCoatColour));
}

QString JvanUma::Kigo() const {
    return JvanHorseSymbol(fieldText(m_horse, kSymbol));
}

QString JvanUma::Age(QDate today) const {
    return QString::number(today.year() - integerValue(fieldText(m_horse, kBirthYear)));
}

QString JvanUma::BirthDate() const {
    return fieldText(m_horse, kBirthYear) + u'/' + fieldText(m_horse, kBirthMonth) + u'/' +
           fieldText(m_horse, kBirthDay);
}

QString JvanUma::Banusi() const {
    return CutField(kOwnerCut, fieldText(m_horse, kOwner), 0);
}

QString JvanUma::Seisan() const {
    return CutField(kOwnerCut, fieldText(m_horse, kBreeder), 0);
}

QString JvanUma::Sanchi() const {
    return fieldText(m_horse, kBreedingArea).trimmed();
}

QString JvanUma::Teki() const {
    return CutField(kJvanPersonCut, fieldText(m_horse, kTrainer), 0);
}

QString JvanUma::SyokinHon() const {
    return fieldText(m_horse, kPrizeFirst);
}

QString JvanUma::SyokinFuka() const {
    return fieldText(m_horse, kPrizeSecond);
}

QString JvanUma::SyokinTotal(int i) const {
    return fieldText(m_horse, kPrizeTotals.field(i, kPrizeTotal));
}

QString JvanUma::Total() const {
    return CountLine(countsAt(m_horse, kAllRaces));
}

QString JvanUma::SibaDirtRight() const {
    return CountLine(SumCounts(countsAt(m_horse, kTurfRight), countsAt(m_horse, kDirtRight)));
}

QString JvanUma::SibaDirtLeft() const {
    return CountLine(SumCounts(countsAt(m_horse, kTurfLeft), countsAt(m_horse, kDirtLeft)));
}

QString JvanUma::Turf(const QString& surface) const {
    if (surface == u"芝")
        return CountLine(SumCounts(countsAt(m_horse, kTurfRight), countsAt(m_horse, kTurfLeft)));
    if (surface == u"ダ")
        return CountLine(SumCounts(countsAt(m_horse, kDirtRight), countsAt(m_horse, kDirtLeft)));
    return CountLine(kNoCounts);
}

QString JvanUma::OmoBaba(const QString& surface, const QString& jump) const {
    const auto heavy = [this](qsizetype going) {
        return CountLine(
            SumCounts(countsAt(m_horse, going, kHeavy), countsAt(m_horse, going, kVeryHeavy)));
    };
    if (numericValue(jump) != 0)
        return heavy(kJumpGoing);
    if (surface == u"芝")
        return heavy(kTurfGoing);
    if (surface == u"ダ")
        return heavy(kDirtGoing);
    return CountLine(kNoCounts);
}

QString JvanUma::KyoriSeiseki(const QString& distance) const {
    const int c = distanceClass(numericValue(distance));
    if (c < 0)
        return CountLine(kNoCounts);
    return CountLine(
        SumCounts(countsAt(m_horse, kTurfDistance, c), countsAt(m_horse, kDirtDistance, c)));
}

QString JvanUma::SeiKakutei(int k) const {
    return fieldText(m_horse, kPastRaces.field(k, jvan_past::kPosition));
}

QString JvanUma::Sei_Info(int k) const {
    return JvanPastRaceText(m_horse, k);
}

} // namespace morv
