#include "JvanDen.h"

#include "app/Grid.h"
#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "JvanClasses.h"
#include "JvanCodes.h"
#include "JvanFiles.h"
#include "JvanRaceLayout.h"
#include "JvanVenues.h"
#include "racedata/FieldCut.h"

#include <algorithm>

namespace morv {
namespace {

int runnersOf(const FixedRecord& race) {
    return integerValue(fieldText(race, jvan_race::kRunners));
}

int raceNumberOf(const FixedRecord& race) {
    return integerValue(fieldText(race, jvan_key::kRace));
}

QString hexValue(const FixedRecord& race, RecordField field) {
    return QString::number(integerValue(fieldText(race, field)), 16).toUpper();
}

} // namespace

JvanDen::JvanDen(QString jvanDir)
    : m_jvanDir(std::move(jvanDir)), m_shared(&m_own), m_race(QByteArray(), jvan_race::kLength) {}

JvanDen::JvanDen(QString jvanDir, RaceCardState& shared)
    : m_jvanDir(std::move(jvanDir)), m_shared(&shared), m_race(QByteArray(), jvan_race::kLength) {}

void JvanDen::Den_Tosu(const QString& stem) {
    m_shared->loaded = false;
    const auto races = ReadJvanRaces(m_jvanDir, stem);
    if (!races)
        return;
    m_records = int(races->size());
    m_shared->clearTables();
    int total = 0;
    for (const FixedRecord& race : *races) {
        total += runnersOf(race);
        m_shared->runnerTotals.push_back(total);
        m_shared->raceNumbers.push_back(raceNumberOf(race));
    }
    m_shared->loaded = true;
}

bool JvanDen::Den_News(const QString& stem, int index) {
    m_shared->loaded = false;
    const auto races = ReadJvanRaces(m_jvanDir, stem);
    if (!races)
        return false;
    m_records = int(races->size());
    if (index < 1 || index > m_records)
        return false;
    m_race = races->at(std::size_t(index - 1));
    return true;
}

bool JvanDen::Den_Pat(const QString& stem, int race) {
    m_shared->loaded = false;
    const auto races = ReadJvanRaces(m_jvanDir, stem);
    if (!races)
        return false;
    m_records = int(races->size());
    const auto found = std::find_if(races->begin(), races->end(), [race](const FixedRecord& r) {
        return raceNumberOf(r) == race;
    });
    if (found == races->end())
        return false;
    m_race = *found;
    m_shared->loaded = true;
    return true;
}

bool JvanDen::Jvan_Load(const QString& stem, int race, Grid& grid, const RaceCardColumns& columns) {
    Den_Pat(stem, race);
    if (!DenLoaded())
        return false;
    // The odds decide the grid's rows; a race card with more runners fills only the rows there are.
    const int rows = std::min(RunnerCount(), grid.rowCount() - 1);
    for (int r = 1; r <= rows; ++r) {
        grid.setText(r, columns.name, Bamei(r - 1));
        grid.setText(r, columns.jockey, Kisi(r - 1));
        grid.setText(r, columns.carried, Kinryo(r - 1));
    }
    return true;
}

QString JvanDen::PatName() const {
    return hexValue(m_race, jvan_key::kVenue) + hexValue(m_race, jvan_key::kDayNumber) +
           hexValue(m_race, jvan_key::kRace) + QStringLiteral(".jra");
}

QString JvanDen::Year() const {
    return fieldText(m_race, jvan_key::kYear);
}

QString JvanDen::Month() const {
    return RightAlign(fieldText(m_race, jvan_key::kMonth), AlignMode::Numeric, 2);
}

QString JvanDen::Day() const {
    return RightAlign(fieldText(m_race, jvan_key::kDay), AlignMode::Numeric, 2);
}

QString JvanDen::Kaiji() const {
    return fieldText(m_race, jvan_key::kMeeting).right(1);
}

QString JvanDen::Nichi() const {
    return fieldText(m_race, jvan_key::kDayNumber).right(1);
}

QString JvanDen::Yobi() const {
    return u'(' + JvanWeekday(fieldText(m_race, jvan_race::kWeekday)) + u')';
}

QString JvanDen::Baba() const {
    return JvanVenueName(fieldText(m_race, jvan_key::kVenue));
}

QString JvanDen::RaceNo() const {
    return numberText(numericValue(fieldText(m_race, jvan_key::kRace)));
}

QString JvanDen::Caption() const {
    return Baba() + u' ' + Year().right(2) + QStringLiteral("年 ") + Month() +
           QStringLiteral("月 ") + Day() + QStringLiteral("日 ") + Kaiji() + QStringLiteral("回 ") +
           Nichi() + u'日';
}

QString JvanDen::Label() const {
    return Kaiji() + u'回' + Baba() + Nichi() + QStringLiteral("日目 ") + Hasou();
}

QString JvanDen::RaceName() const {
    const double edition = numericValue(fieldText(m_race, jvan_race::kEdition));
    const QString prefix =
        edition != 0 ? u'第' + numberText(edition) + QStringLiteral("回 ") : QString();
    return prefix +
           LeadingBytes(fieldText(m_race, jvan_race::kName), jvan_race::kNameShownBytes).trimmed();
}

QString JvanDen::Grade() const {
    return JvanGrade(fieldText(m_race, jvan_race::kGrade));
}

QString JvanDen::Syubetu() const {
    return JvanRaceKind(fieldText(m_race, jvan_race::kRaceKind));
}

QString JvanDen::Class() const {
    return JvanShortClass(
        fieldText(m_race, jvan_race::kConditions.field(jvan_race::kClassCondition, {0, 3})));
}

QString JvanDen::Joken() const {
    return JvanLongClass(
        fieldText(m_race, jvan_race::kConditions.field(jvan_race::kClassCondition, {0, 3})));
}

QString JvanDen::Juryo() const {
    return JvanWeightRule(fieldText(m_race, jvan_race::kWeightRule));
}

QString JvanDen::Track() const {
    return JvanTrack(fieldText(m_race, jvan_race::kTrack));
}

QString JvanDen::SibaDirt() const {
    return JvanSurface(fieldText(m_race, jvan_race::kTrack));
}

QString JvanDen::HeichiJump() const {
    return JvanIsJump(fieldText(m_race, jvan_race::kTrack)) ? QStringLiteral("1")
                                                            : QStringLiteral("0");
}

QString JvanDen::Kyori() const {
    return RightAlign(fieldText(m_race, jvan_race::kDistance), AlignMode::Numeric, 4);
}

QString JvanDen::Hasou() const {
    const QString time = fieldText(m_race, jvan_race::kPostTime);
    if (time.trimmed().isEmpty())
        return {};
    return QStringLiteral("発走 ") + time.left(2) + u':' + time.mid(2, 2);
}

QString JvanDen::Tosu() const {
    return fieldText(m_race, jvan_race::kRunners);
}

QString JvanDen::Maeuri() const {
    return JvanPreSale(fieldText(m_race, jvan_race::kPreSale));
}

QString JvanDen::Syokin(int i) const {
    return fieldText(m_race, jvan_race::kPrizes.field(i, jvan_race::kPrize));
}

int JvanDen::RunnerCount() const {
    return std::clamp(runnersOf(m_race), 0, jvan_race::kSlots.count);
}

namespace {

QString slotText(const FixedRecord& race, int i, RecordField field) {
    return fieldText(race, jvan_race::kSlots.field(i, field));
}

} // namespace

QString JvanDen::Uma(int i) const {
    return RightAlign(slotText(m_race, i, jvan_slot::kHorseNumber), AlignMode::Numeric, 2);
}

QString JvanDen::Wak(int i) const {
    return slotText(m_race, i, jvan_slot::kFrame);
}

QString JvanDen::Bamei(int i) const {
    return slotText(m_race, i, jvan_slot::kName);
}

QString JvanDen::Sex(int i) const {
    if (!jvan_race::kSlots.holds(i))
        return {};
    return JvanSex(slotText(m_race, i, jvan_slot::kSex));
}

QString JvanDen::Kinryo(int i) const {
    const QString weight = slotText(m_race, i, jvan_slot::kCarried);
    if (weight.isEmpty() || weight.front() == u'0' || weight.front() == u' ')
        return weight;
    return weight.left(2) + u'.' + weight.mid(2, 1);
}

QString JvanDen::Blinker(int i) const {
    return slotText(m_race, i, jvan_slot::kBlinker);
}

QString JvanDen::Kisi(int i) const {
    return CutField(kJvanPersonCut, slotText(m_race, i, jvan_slot::kJockey), 0);
}

QString JvanDen::Teki(int i) const {
    return CutField(kJvanPersonCut, slotText(m_race, i, jvan_slot::kTrainer), 0);
}

QString JvanDen::Minarai(int i) const {
    return JvanApprenticeMark(slotText(m_race, i, jvan_slot::kApprentice));
}

} // namespace morv
