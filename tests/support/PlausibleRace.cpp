#include "PlausibleRace.h"

#include "app/Formats.h"
#include "app/TextValue.h"
#include "app/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace morv::test {
namespace {

// Twenty name openings, so that the runners of one race never share a name.
const std::array<const char16_t*, 20> kNameStarts = {
    u"サクラ", u"ミラクル",   u"ゴールド", u"シルバー", u"スター",   u"ウイン",  u"ダイヤ",
    u"エース", u"ブルー",     u"レッド",   u"グリーン", u"ホワイト", u"ローズ",  u"サニー",
    u"ムーン", u"オーシャン", u"ライト",   u"ナイト",   u"クラウン", u"マジック"};
const std::array<const char16_t*, 12> kNameEnds = {u"ロード",   u"ハート", u"キング", u"クイン",
                                                   u"ダッシュ", u"アロー", u"ソング", u"ドリーム",
                                                   u"ウィング", u"ボーイ", u"ガール", u"スター"};
const std::array<const char16_t*, 20> kFamilyNames = {
    u"田中", u"佐藤", u"鈴木", u"高橋", u"伊藤", u"渡辺", u"山本", u"中村", u"小林", u"加藤",
    u"吉田", u"山田", u"松本", u"井上", u"木村", u"林",   u"清水", u"山口", u"森",   u"池田"};
const std::array<const char16_t*, 8> kGivenNames = {u"一郎", u"健太", u"翔",   u"大輔",
                                                    u"誠",   u"亮",   u"拓也", u"優"};
const std::array<const char16_t*, 6> kMargins = {u"ｸﾋﾞ", u"1/2", u"1", u"ﾊﾅ", u"3/4", u"2"};

QString text(const char16_t* s) {
    return QString::fromUtf16(s);
}

QString oddsText(double odds, double highest) {
    return formatNumber(std::min(odds, highest), u"0.0");
}

double winOdds(const PatRace& race, int horse) {
    return numericValue(race.runners.at(horse - 1).win);
}

int payout(const QString& odds) {
    return toInt32(numericValue(odds) * 100);
}

// The best win odds of the horses in `frame`, the two best for a pair within one frame.
std::vector<double> frameOdds(const PatRace& race, int frame) {
    std::vector<double> odds;
    for (int h = 1; h <= race.runnerCount(); ++h)
        if (FrameOfHorse(h, race.runnerCount()) == frame)
            odds.push_back(winOdds(race, h));
    std::sort(odds.begin(), odds.end());
    return odds;
}

void fillBracketOdds(PatRace& race) {
    for (int f1 = 1; f1 <= 8; ++f1)
        for (int f2 = f1; f2 <= 8; ++f2) {
            const std::vector<double> first = frameOdds(race, f1);
            const std::vector<double> second = frameOdds(race, f2);
            const size_t needed = f1 == f2 ? 2 : 1;
            if (first.size() < needed || second.size() < 1)
                continue;
            const double other = f1 == f2 ? first[1] : second[0];
            race.bracket(f1, f2) = oddsText(std::max(1.5, first[0] * other * 0.6), 999.9);
        }
}

void fillPairOdds(PatRace& race) {
    for (int a = 1; a < race.runnerCount(); ++a)
        for (int b = a + 1; b <= race.runnerCount(); ++b) {
            const double quinella = std::max(1.5, winOdds(race, a) * winOdds(race, b) * 0.7);
            const double wideLow = std::max(1.1, quinella / 3.4);
            PatPairOdds& odds = race.pair(a, b);
            odds.quinella = oddsText(quinella, 9999.9);
            odds.wideLow = oddsText(wideLow, 9999.9);
            odds.wideHigh = oddsText(wideLow * 1.7 + 0.3, 9999.9);
        }
}

QString winnerTime(int distance) {
    const int tenths = int(std::lround(distance / 16.6 * 10));
    return QStringLiteral("%1.%2.%3")
        .arg(tenths / 600)
        .arg(tenths / 10 % 60, 2, 10, QChar(u'0'))
        .arg(tenths % 10);
}

QString courseDirection(int venue) {
    // 新潟, 東京 and 中京 run left-handed.
    return venue == 4 || venue == 5 || venue == 7 ? QStringLiteral("左") : QStringLiteral("右");
}

QString hhmm(int minutes) {
    return QStringLiteral("%1%2")
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

void nameRace(PatRace& race) {
    const QString venue = VenueName(race.venue);
    switch (race.race) {
    case 5:
        race.name.clear();
        race.conditions = QStringLiteral("２歳新馬");
        break;
    case 9:
        race.name = venue + QStringLiteral("特別");
        race.conditions = QStringLiteral("３歳以上２勝クラス");
        break;
    case 10:
        race.name = QStringLiteral("若葉特別");
        race.conditions = QStringLiteral("３歳以上２勝クラス");
        break;
    case 11:
        race.name = venue + QStringLiteral("ステークス");
        race.conditions = QStringLiteral("３歳以上オープン");
        break;
    default:
        race.name.clear();
        race.conditions =
            race.race <= 4 ? QStringLiteral("３歳未勝利") : QStringLiteral("３歳以上１勝クラス");
    }
}

} // namespace

PatRace plausibleRace(int runnerCount, int variant) {
    PatRace race;
    const int n = std::clamp(runnerCount, 1, 18);
    race.runners.resize(n);
    std::vector<int> byStrength(n);
    for (int h = 1; h <= n; ++h)
        byStrength[h - 1] = h;
    const auto strength = [variant](int h) { return (h * 37 + variant * 11) % 101; };
    std::stable_sort(byStrength.begin(), byStrength.end(),
                     [&](int a, int b) { return strength(a) < strength(b); });
    for (int rank = 1; rank <= n; ++rank) {
        const int h = byStrength[rank - 1];
        PatRunner& runner = race.runner(h);
        const double win = 1.6 * std::pow(1.42, rank - 1);
        const double placeLow = std::max(1.0, win / 3.2);
        runner.name = text(kNameStarts[(h - 1 + variant) % kNameStarts.size()]) +
                      text(kNameEnds[(h * 7 + variant) % kNameEnds.size()]);
        runner.jockey = text(kFamilyNames[(h * 3 + variant) % kFamilyNames.size()]) +
                        text(kGivenNames[(h + variant * 5) % kGivenNames.size()]);
        runner.jockeyMark = (h + variant) % 7 == 3 ? 3 : 0;
        runner.weightCarried = runner.jockeyMark != 0 ? QStringLiteral("54.0")
                               : h % 4 == 0           ? QStringLiteral("55.0")
                                                      : QStringLiteral("57.0");
        runner.bodyWeight = 430 + (h * 37 + variant * 13) % 90;
        runner.weightChange = ((h * 5 + variant) % 13 - 6) / 2 * 2;
        runner.win = oddsText(win, 999.9);
        runner.placeLow = oddsText(placeLow, 999.9);
        runner.placeHigh = oddsText(placeLow * 1.5 + 0.2, 999.9);
    }
    fillBracketOdds(race);
    fillPairOdds(race);
    return race;
}

std::vector<int> favouriteOrder(const PatRace& race) {
    std::vector<int> order;
    for (int h = 1; h <= race.runnerCount(); ++h)
        order.push_back(h);
    const auto key = [&](int h) {
        const double odds = winOdds(race, h);
        return odds > 0 ? odds : HUGE_VAL;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    return order;
}

std::vector<int> plausibleOrder(const PatRace& race) {
    std::vector<int> order = favouriteOrder(race);
    if (order.size() < 6)
        return order;
    switch ((race.race + race.venue + race.dayNumber) % 5) {
    case 1:
        std::swap(order[0], order[1]);
        break;
    case 2:
        std::rotate(order.begin(), order.begin() + 2, order.begin() + 3);
        break;
    case 3:
        std::rotate(order.begin(), order.begin() + 5, order.begin() + 6);
        break;
    case 4:
        std::swap(order[1], order[2]);
        break;
    default:
        break;
    }
    return order;
}

PatResult resultFor(const PatRace& race, const std::vector<int>& order) {
    PatResult result;
    const int n = race.runnerCount();
    const int finishers = std::min(int(order.size()), 7);
    for (int i = 0; i < finishers; ++i)
        result.finishers.push_back(
            {i + 1, order[i], i == 0 ? winnerTime(race.distance) : text(kMargins[i - 1])});
    if (finishers < 1)
        return result;
    result.win.push_back({order[0], 0, payout(race.runners.at(order[0] - 1).win)});
    for (int i = 0; i < std::min(finishers, n <= 7 ? 2 : 3); ++i)
        result.place.push_back({order[i], 0, payout(race.runners.at(order[i] - 1).placeLow)});
    if (finishers < 2)
        return result;
    const int f1 = FrameOfHorse(order[0], n);
    const int f2 = FrameOfHorse(order[1], n);
    const int low = std::min(f1, f2);
    const int high = std::max(f1, f2);
    result.bracket.push_back({low, high, payout(race.bracket(low, high))});
    const auto pairPayout = [&](int a, int b, bool wide) {
        const PatPairOdds odds = race.pair(a, b);
        return PatPayout{std::min(a, b), std::max(a, b),
                         payout(wide ? odds.wideLow : odds.quinella)};
    };
    result.quinella.push_back(pairPayout(order[0], order[1], false));
    if (finishers < 3)
        return result;
    for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
        result.wide.push_back(pairPayout(order[i], order[j], true));
    return result;
}

std::vector<PatRace> plausibleMeetingRaces(QDate date, int venue, int meetingNumber, int dayNumber,
                                           int raceCount) {
    static constexpr std::array<int, 7> kDistances = {1200, 1400, 1600, 1800, 2000, 2200, 2400};
    std::vector<PatRace> races;
    for (int r = 1; r <= raceCount; ++r) {
        const int runners = 10 + (r * 5 + venue * 3 + dayNumber) % 9;
        PatRace race = plausibleRace(runners, venue * 100 + dayNumber * 20 + r);
        race.date = date;
        race.venue = venue;
        race.meetingNumber = meetingNumber;
        race.dayNumber = dayNumber;
        race.race = r;
        const int postMinutes = 10 * 60 + 5 + 30 * (r - 1);
        race.postTime = hhmm(postMinutes);
        race.oddsTime = hhmm(postMinutes - 6);
        race.distance = kDistances[(r * 3 + venue) % kDistances.size()];
        race.surface = r % 2 == 1 ? QStringLiteral("ダ") : QStringLiteral("芝");
        race.direction = courseDirection(venue);
        nameRace(race);
        races.push_back(std::move(race));
    }
    return races;
}

} // namespace morv::test
