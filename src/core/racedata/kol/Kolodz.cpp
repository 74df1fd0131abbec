#include "Kolodz.h"

#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "KolClasses.h"
#include "KolCodes.h"
#include "KolOddsFile.h"
#include "KolOddsLayout.h"
#include "KolOddsText.h"
#include "KolVenues.h"

namespace morv {
namespace {

constexpr int kFrames = 8;

QString twoPlaces(const QString& number) {
    return QString::number(integerValue(number)).rightJustified(2, u' ');
}

// The whole entry k of a run of odds fields.
RecordField oddsField(const RecordEntries& entries, int k) {
    return entries.field(k, {0, entries.size});
}

bool isSameDaySale(const FixedRecord& record) {
    return fieldText(record, kol_odds::kSaleKind) == u"0";
}

} // namespace

void Kolodz::Kol_Odds(const QString& kolDir, QStringView stem, int race) {
    *this = Kolodz();
    const auto records = readKolOddsRecords(KolOddsPath(kolDir, stem));
    if (!records)
        return;
    const bool held = race >= 1 && std::size_t(race) <= records->size();
    m_record = held ? records->at(std::size_t(race - 1)) : FixedRecord({}, kol_odds::kLength);
    m_loaded = true;
    m_runners = integerValue(Tosu());
    for (int r = 1; r < race && std::size_t(r) <= records->size(); ++r)
        m_runnersBefore +=
            integerValue(fieldText(records->at(std::size_t(r - 1)), kol_odds::kRunners));
}

void Kolodz::Kol_Info(const QString& kolDir, QStringView stem, int race) {
    Kol_Odds(kolDir, stem, race);
    if (!m_loaded)
        return;
    fillPairTexts();
    rankRunners();
}

void Kolodz::fillPairTexts() {
    for (int a = 1; a <= kFrames; ++a)
        for (int b = a; b <= kFrames; ++b)
            m_framePairs[std::size_t(BracketPairIndex(a, b) - 1)] =
                QString::number(a) + u'-' + QString::number(b);
    for (int a = 1; a < kKolHorses; ++a)
        for (int b = a + 1; b <= kKolHorses; ++b)
            m_horsePairs[std::size_t(KolPairIndex(a, b) - 1)] =
                QString::number(a).rightJustified(2, u' ') + u'-' +
                QString::number(b).rightJustified(2, u' ');
}

// A runner without odds ("ﾄﾘｹｼ" reads as 0) ranks last; the others by their win odds, equal odds
// sharing a rank.
void Kolodz::rankRunners() {
    const int n = std::min(m_runners, kKolHorses);
    std::array<float, kKolHorses> odds{};
    for (int h = 1; h <= n; ++h)
        odds[std::size_t(h - 1)] = float(numericValue(Tan(h)));
    for (int h = 1; h <= n; ++h) {
        const float x = odds[std::size_t(h - 1)];
        int rank = 1;
        for (int j = 1; j <= n; ++j)
            if (j != h && odds[std::size_t(j - 1)] > 0 && odds[std::size_t(j - 1)] < x)
                ++rank;
        m_popularity[std::size_t(h - 1)] = QString::number(x == 0 ? m_runners : rank);
    }
}

QString Kolodz::field(RecordField f) const {
    return fieldText(m_record, f);
}

QString Kolodz::winField(int horse) const {
    return field(oddsField(kol_odds::kWin, horse));
}

QString Kolodz::quinellaField(int pair) const {
    return field(oddsField(kol_odds::kQuinella, pair));
}

QString Kolodz::Baba() const {
    return KolVenueName(field(kol_key::kVenue));
}

QString Kolodz::Yobi() const {
    return KolWeekday(field(kol_odds::kWeekday));
}

QString Kolodz::Grade() const {
    return KolGrade(field(kol_odds::kGrade));
}

QString Kolodz::Juryo() const {
    return KolWeightRule(field(kol_odds::kWeightRule));
}

QString Kolodz::AgeClass() const {
    return KolAgeClass(field(kol_odds::kAgeClass));
}

QString Kolodz::Joken() const {
    return KolLongClass(field(kol_odds::kClass));
}

QString Kolodz::Kaiji() const {
    return field(kol_key::kMeeting).right(1);
}

QString Kolodz::Hiji() const {
    return field(kol_key::kDayNumber).right(1);
}

QString Kolodz::Race() const {
    return twoPlaces(field(kol_key::kRace));
}

QString Kolodz::Tuki() const {
    return twoPlaces(field(kol_key::kMonth));
}

QString Kolodz::Hizuke() const {
    return twoPlaces(field(kol_key::kDay));
}

QString Kolodz::Nendo() const {
    return field(kol_key::kYear);
}

QString Kolodz::Tosu() const {
    return field(kol_odds::kRunners);
}

QString Kolodz::Racemei() const {
    return field(kol_odds::kRaceName).trimmed();
}

QString Kolodz::RaceCaption() const {
    return (AgeClass() + u' ' + Joken() + u' ' + Racemei() + u' ' + Grade() + u' ' + Juryo())
        .trimmed();
}

QString Kolodz::DateCaption() const {
    return Baba() + u' ' + Nendo().right(2) + QStringLiteral("年 ") + Tuki() +
           QStringLiteral("月 ") + Hizuke() + QStringLiteral("日 ") + Kaiji() +
           QStringLiteral("回 ") + Hiji() + u'日';
}

QString Kolodz::Maeuri() const {
    return isSameDaySale(m_record) ? QStringLiteral("当日発売") : QStringLiteral("前日発売");
}

QString Kolodz::MaeuriTime() const {
    if (isSameDaySale(m_record))
        return QStringLiteral("予想オッズ");
    const QString time = field(kol_odds::kOddsTime);
    return time.left(2) + u':' + time.mid(2, 2) + QStringLiteral(" 現在");
}

QString Kolodz::Tan(int horse) const {
    return KolWinOdds(winField(horse));
}

QString Kolodz::FukL(int horse) const {
    return KolPlaceLow(winField(horse));
}

QString Kolodz::FukH(int horse) const {
    return KolPlaceHigh(winField(horse));
}

QString Kolodz::WakOdds(int bracketPair) const {
    return KolBracketOdds(field(oddsField(kol_odds::kBracket, bracketPair)));
}

QString Kolodz::UmaOdds(int pair) const {
    return KolQuinellaOdds(quinellaField(pair));
}

QString Kolodz::WideL(int pair) const {
    return KolWideLow(quinellaField(pair));
}

QString Kolodz::WideH(int pair) const {
    return KolWideHigh(quinellaField(pair));
}

QString Kolodz::WakRen(int bracketPair) const {
    return bracketPair >= 1 && bracketPair <= int(m_framePairs.size())
               ? m_framePairs[std::size_t(bracketPair - 1)]
               : QString();
}

QString Kolodz::UmaRen(int pair) const {
    return pair >= 1 && pair <= kKolPairs ? m_horsePairs[std::size_t(pair - 1)] : QString();
}

QString Kolodz::Ninki(int horse) const {
    return horse >= 1 && horse <= kKolHorses ? m_popularity[std::size_t(horse - 1)] : QString();
}

} // namespace morv
