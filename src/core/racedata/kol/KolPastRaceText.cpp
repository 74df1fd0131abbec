#include "KolPastRaceText.h"

#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "KolClasses.h"
#include "KolCodes.h"
#include "KolHorseLayout.h"
#include "KolVenues.h"
#include "racedata/FieldCut.h"
#include "racedata/PastRaceParts.h"

namespace morv {
namespace {

// Past race k of one horse record.
class PastRace {
  public:
    PastRace(const FixedRecord& horse, int k) : m_horse(horse), m_k(k) {}

    QString text(RecordField field) const {
        return fieldText(m_horse, kol_horse::kPastRaces.field(m_k, field));
    }
    bool isEmpty() const { return text(kol_key::kMonth).trimmed().isEmpty(); }
    bool won() const { return numericValue(text(kol_past::kPosition)) == 1; }

  private:
    const FixedRecord& m_horse;
    int m_k;
};

QString raceLine(const PastRace& race) {
    QString level = KolGrade(race.text(kol_past::kGrade));
    if (level.isEmpty())
        level = KolShortClass(race.text(kol_past::kClass));
    return KolVenueName(race.text(kol_key::kVenue)) + race.text(kol_key::kMonth) + u'/' +
           race.text(kol_key::kDay) + race.text(kol_past::kShortName).left(3) + level + u' ' +
           race.text(kol_past::kRunners) + u'ﾄ' +
           FinishText(KolAbnormality(race.text(kol_past::kPosition)));
}

QString runLine(const PastRace& race) {
    const QString jockey = CutField(kKolPersonCut, race.text(kol_past::kJockey), 0);
    return race.text(kol_past::kDistance) + KolSurface(race.text(kol_past::kSurface)) +
           race.text(kol_past::kTime) + jockey.left(3) + TenthsText(race.text(kol_past::kCarried)) +
           u' ' + RightAlign(race.text(kol_past::kPopularity), AlignMode::Numeric, 2) + u'人';
}

QString weightChangeText(const QString& code) {
    const QString change = KolWeightChange(code);
    return change == u"0" ? QStringLiteral("±0") : change;
}

QString otherHorseLine(const PastRace& race) {
    const QString other = CutField(kKolHorseCut, race.text(kol_past::kOtherHorse), 0);
    return OtherHorseText(other, race.text(kol_past::kTimeDifference), race.won()) + u' ' +
           race.text(kol_past::kBodyWeight) + u' ' +
           weightChangeText(race.text(kol_past::kWeightChange)) + QStringLiteral(" SP") +
           numberText(numericValue(race.text(kol_past::kSpeedFigure)));
}

QString conditionsLine(const PastRace& race) {
    const auto corner = [&race](int c) {
        return KolCorner(race.text(kol_past::kCorners.field(c, kol_past::kCorner)));
    };
    return KolWeather(race.text(kol_past::kWeather)) + KolGoing(race.text(kol_past::kGoing)) +
           QStringLiteral(" 3F") + TenthsText(race.text(kol_past::kLastThreeFurlongs)) + u' ' +
           corner(2) + u'-' + corner(3) + u'-' + corner(4) + u' ' +
           KolTraining(race.text(kol_past::kTrainingEvaluation));
}

} // namespace

QString KolPastRaceText(const FixedRecord& horse, int k) {
    const PastRace race(horse, k);
    if (!kol_horse::kPastRaces.holds(k) || race.isEmpty())
        return {};
    return raceLine(race) + QStringLiteral("\r\n") + runLine(race) + QStringLiteral("\r\n") +
           otherHorseLine(race) + QStringLiteral("\r\n") + conditionsLine(race);
}

QString KolPastFinish(const FixedRecord& horse, int k) {
    return KolAbnormality(PastRace(horse, k).text(kol_past::kPosition));
}

} // namespace morv
