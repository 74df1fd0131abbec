#include "KolDen.h"

#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "KolClasses.h"
#include "KolCodes.h"
#include "KolDayFiles.h"
#include "KolRaceLayout.h"
#include "KolRunnerLayout.h"
#include "KolVenues.h"
#include "racedata/FieldCut.h"

#include <algorithm>

namespace morv {
namespace {

int runnersOf(const FixedRecord& race) {
    return integerValue(fieldText(race, kol_race::kRunners));
}

// Weight carried in 0.1 kg as kilograms with one decimal.
QString kilogramsText(const QString& tenths) {
    return QString::number(numericValue(tenths) / 10, 'f', 1);
}

} // namespace

KolDen::KolDen(QString kolDir)
    : m_kolDir(std::move(kolDir)), m_shared(&m_own), m_race(QByteArray(), kol_race::kLength),
      m_runner(QByteArray(), kol_runner::kLength) {}

KolDen::KolDen(QString kolDir, RaceCardState& shared)
    : m_kolDir(std::move(kolDir)), m_shared(&shared), m_race(QByteArray(), kol_race::kLength),
      m_runner(QByteArray(), kol_runner::kLength) {}

void KolDen::Den1_Tosu(const QString& stem) {
    const auto races = ReadKolRaces(m_kolDir, stem);
    if (!races)
        return;
    m_records = int(races->size());
    m_shared->clearTables();
    int total = 0;
    for (const FixedRecord& race : *races) {
        total += runnersOf(race);
        m_shared->runnerTotals.push_back(total);
        m_shared->raceNumbers.push_back(integerValue(fieldText(race, kol_key::kRace)));
    }
}

bool KolDen::Den1_News(const QString& stem, int index) {
    const auto races = ReadKolRaces(m_kolDir, stem);
    if (!races)
        return false;
    m_records = int(races->size());
    if (index < 1 || index > m_records)
        return false;
    m_race = races->at(std::size_t(index - 1));
    return true;
}

QString KolDen::Year() const {
    return fieldText(m_race, kol_key::kYear);
}

QString KolDen::Month() const {
    return RightAlign(fieldText(m_race, kol_key::kMonth), AlignMode::Numeric, 2);
}

QString KolDen::Day() const {
    return RightAlign(fieldText(m_race, kol_key::kDay), AlignMode::Numeric, 2);
}

QString KolDen::Kaiji() const {
    return fieldText(m_race, kol_key::kMeeting).right(1);
}

QString KolDen::Nichi() const {
    return fieldText(m_race, kol_key::kDayNumber).right(1);
}

QString KolDen::RaceNo() const {
    return numberText(numericValue(fieldText(m_race, kol_key::kRace)));
}

QString KolDen::Yobi() const {
    return u'(' + KolWeekday(fieldText(m_race, kol_race::kWeekday)) + u')';
}

QString KolDen::Baba() const {
    return KolVenueName(fieldText(m_race, kol_key::kVenue));
}

QString KolDen::Caption() const {
    return Baba() + u' ' + Year().right(2) + QStringLiteral("年 ") + Month() +
           QStringLiteral("月 ") + Day() + QStringLiteral("日 ") + Kaiji() + QStringLiteral("回 ") +
           Nichi() + u'日';
}

QString KolDen::Label() const {
    return Kaiji() + u'回' + Baba() + Nichi() + QStringLiteral("日目 ") + Hasou();
}

QString KolDen::RaceName() const {
    const double edition = numericValue(fieldText(m_race, kol_race::kEdition));
    const QString prefix =
        edition != 0 ? u'第' + numberText(edition) + QStringLiteral("回 ") : QString();
    return prefix + fieldText(m_race, kol_race::kName).trimmed();
}

QString KolDen::Grade() const {
    return KolGrade(fieldText(m_race, kol_race::kGrade));
}

QString KolDen::AgeClass() const {
    return KolAgeClass(fieldText(m_race, kol_race::kAgeClass));
}

QString KolDen::JokenFuka() const {
    return KolAdditionalCondition(fieldText(m_race, kol_race::kAdditionalCondition));
}

QString KolDen::JokenSitei() const {
    return KolDesignation(fieldText(m_race, kol_race::kDesignation));
}

QString KolDen::Class() const {
    return KolLongClass(fieldText(m_race, kol_race::kClass));
}

QString KolDen::SibaDirt() const {
    return KolSurface(fieldText(m_race, kol_race::kSurface));
}

QString KolDen::Jump() const {
    return HeichiJump() == u"1" ? QStringLiteral("障害") : QString();
}

QString KolDen::HeichiJump() const {
    return fieldText(m_race, kol_race::kJump);
}

QString KolDen::Couse() const {
    return SibaDirt() + u' ' + Kyori() + u' ' +
           KolDirection(fieldText(m_race, kol_race::kDirection)) + u' ' +
           KolCourseLane(fieldText(m_race, kol_race::kCourseLane)) + u' ' +
           KolCourseRoute(fieldText(m_race, kol_race::kCourseRoute));
}

QString KolDen::Juryo() const {
    return KolWeightRule(fieldText(m_race, kol_race::kWeightRule));
}

QString KolDen::Kyori() const {
    return fieldText(m_race, kol_race::kDistance);
}

QString KolDen::Record() const {
    return fieldText(m_race, kol_race::kRecordTime) + u' ' +
           CutField(kKolHorseCut, fieldText(m_race, kol_race::kRecordHorse), 0) + u' ' +
           CutField(kKolPersonCut, fieldText(m_race, kol_race::kRecordJockey), 0) + u' ' +
           numberText(numericValue(fieldText(m_race, kol_race::kRecordCarried)) / 10);
}

QString KolDen::Hasou() const {
    const QString time = fieldText(m_race, kol_race::kPostTime);
    return time.trimmed().isEmpty() ? QString() : QStringLiteral("発走 ") + time;
}

QString KolDen::Tosu() const {
    return fieldText(m_race, kol_race::kRunners);
}

QString KolDen::Time(int i) const {
    return fieldText(m_race, kol_race::kTimes.field(i, kol_race::kTime));
}

QString KolDen::Pace() const {
    return KolPace(fieldText(m_race, kol_race::kPace));
}

QString KolDen::Maeuri() const {
    return KolPreSale(fieldText(m_race, kol_race::kPreSale));
}

QString KolDen::Wak(int i) const {
    return fieldText(m_race, kol_race::kEntries.field(i, kol_race::kEntryFrame));
}

QString KolDen::Uma(int i) const {
    return fieldText(m_race, kol_race::kEntries.field(i, kol_race::kEntryHorse));
}

int KolDen::RunnerCount() const {
    return std::clamp(runnersOf(m_race), 0, kol_race::kEntries.count);
}

QString KolDen::Bamei() const {
    return CutField(kKolHorseCut, fieldText(m_runner, kol_runner::kName), 0);
}

QString KolDen::Kisi() const {
    return CutField(kKolPersonCut, fieldText(m_runner, kol_runner::kJockey), 0);
}

QString KolDen::Kinryo() const {
    const QString carried = fieldText(m_runner, kol_runner::kCarried);
    return numericValue(carried) == 0 ? QString() : kilogramsText(carried);
}

QString KolDen::Blinker() const {
    return fieldText(m_runner, kol_runner::kBlinker);
}

QString KolDen::Age() const {
    return numberText(numericValue(fieldText(m_runner, kol_runner::kAge)));
}

QString KolDen::Sex() const {
    return KolSex(fieldText(m_runner, kol_runner::kSex));
}

QString KolDen::Yosou() const {
    return KolMark(fieldText(m_runner, kol_runner::kMark));
}

QString KolDen::Chokyo() const {
    QString evaluations;
    for (int j = 1; j <= kol_runner::kTrainings.count; ++j)
        evaluations += KolTraining(
            fieldText(m_runner, kol_runner::kTrainings.field(j, kol_runner::kTrainingEvaluation)));
    return evaluations;
}

} // namespace morv
