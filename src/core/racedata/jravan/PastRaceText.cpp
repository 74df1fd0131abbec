#include "PastRaceText.h"

#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "JvanClasses.h"
#include "JvanCodes.h"
#include "JvanHorseLayout.h"
#include "JvanVenues.h"
#include "racedata/FieldCut.h"
#include "racedata/PastRaceParts.h"

namespace morv {
namespace {

// Past race k of one horse record.
class PastRace {
  public:
    PastRace(const FixedRecord& horse, int k) : m_horse(horse), m_k(k) {}

    QString text(RecordField field) const {
        return fieldText(m_horse, jvan_horse::kPastRaces.field(m_k, field));
    }
    bool isEmpty() const { return text(jvan_key::kMonth).trimmed().isEmpty(); }
    bool won() const { return numericValue(text(jvan_past::kPosition)) == 1; }

  private:
    const FixedRecord& m_horse;
    int m_k;
};

QString raceLine(const PastRace& race) {
    QString level = JvanGrade(race.text(jvan_past::kGrade));
    if (level.isEmpty())
        level = JvanShortClass(race.text(jvan_past::kCondition));
    return JvanVenueName(race.text(jvan_key::kVenue)) + race.text(jvan_key::kMonth) + u'/' +
           race.text(jvan_key::kDay) + race.text(jvan_past::kLabel).left(3) + level + u' ' +
           race.text(jvan_past::kRunners) + u'ﾄ' + FinishText(race.text(jvan_past::kPosition));
}

QString runLine(const PastRace& race) {
    const QString jockey = CutField(kJvanPersonCut, race.text(jvan_past::kJockey), 0);
    return race.text(jvan_past::kDistance) + JvanSurface(race.text(jvan_past::kTrack)) +
           race.text(jvan_past::kTime) + jockey.left(3) +
           TenthsText(race.text(jvan_past::kCarried)) + u' ' +
           RightAlign(race.text(jvan_past::kPopularity), AlignMode::Numeric, 2) + u'人';
}

QString otherHorseLine(const PastRace& race) {
    const QString other = CutField(kJvanHorseCut, race.text(jvan_past::kOtherHorse), 0);
    return OtherHorseText(other, race.text(jvan_past::kTimeDifference), race.won()) + u' ' +
           race.text(jvan_past::kBodyWeight) + u' ' +
           JvanWeightChange(race.text(jvan_past::kWeightChange));
}

QString conditionsLine(const PastRace& race) {
    const auto corner = [&race](int c) {
        return race.text(jvan_past::kCorners.field(c, jvan_past::kCorner));
    };
    return JvanWeather(race.text(jvan_past::kWeather)) + JvanGoing(race.text(jvan_past::kGoing)) +
           QStringLiteral(" 3F") + TenthsText(race.text(jvan_past::kLastThreeFurlongs)) + u' ' +
           corner(1) + u'-' + corner(2) + u'-' + corner(3);
}

} // namespace

QString JvanPastRaceText(const FixedRecord& horse, int k) {
    const PastRace race(horse, k);
    if (!jvan_horse::kPastRaces.holds(k) || race.isEmpty())
        return {};
    return raceLine(race) + QStringLiteral("\r\n") + runLine(race) + QStringLiteral("\r\n") +
           otherHorseLine(race) + QStringLiteral("\r\n") + conditionsLine(race);
}

} // namespace morv
