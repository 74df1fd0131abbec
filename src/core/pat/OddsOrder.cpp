#include "OddsOrder.h"

#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "MeetingInfo.h"
#include "RaceOdds.h"

namespace morv {
namespace {

inline constexpr double kMissingBracketOdds = 999;
inline constexpr double kMissingPairOdds = 9999;

// The numeric value of an odds text, `missing` for a text without one.
double oddsValue(const QString& text, double missing) {
    const double value = numericValue(text);
    return value == 0 ? missing : value;
}

// Sums of odds are kept in single precision, each step rounded to it.
void addTo(float& sum, double odds) {
    sum = float(sum + odds);
}

// Lays the keys out against the items 1..n and sorts them.
template <typename Key> void sortItemsByKey(SortTable& table, int n, Key keyOf) {
    table.clear();
    for (int item = 1; item <= n; ++item) {
        table.setCell(1, item, keyOf(item));
        table.setCell(2, item, double(item));
    }
    table.SortAscending(n, 1, 2);
}

// Horses by the sum of one pair odds against every other horse.
template <typename PairOdds>
void pairOrder(SortTable& table, const RaceOdds& odds, int n, PairOdds pairOddsOf) {
    if (!odds.uma.UmaLoaded())
        return;
    const int runners = odds.RunnerCount();
    PairOrderOf(table, n, [&](int horse, int other) {
        return pairOddsOf(HorsePairIndex(horse, other, runners));
    });
}

} // namespace

const SortCell& WinOrderLists::key(int position) const {
    static const SortCell empty = QString();
    return position >= 1 && position <= int(m_keys.size()) ? m_keys[position - 1] : empty;
}

int WinOrderLists::horse(int position) const {
    return position >= 1 && position <= int(m_horses.size()) ? m_horses[position - 1] : 0;
}

void WinOrderLists::fill(const SortTable& table, int n) {
    m_keys.clear();
    m_horses.clear();
    for (int column = 1; column <= n; ++column) {
        m_keys.push_back(table.cell(1, column));
        const auto* horse = std::get_if<double>(&table.cell(2, column));
        m_horses.push_back(horse ? toInt32(*horse) : 0);
    }
}

void FrameOrder(SortTable& table, const RaceOdds& odds) {
    if (odds.wak.WakLoaded())
        FrameOrderOf(table, [&](int k) { return odds.wak.Odds(k); });
}

void FrameOrderOf(SortTable& table, const BracketOddsOf& bracketOdds) {
    sortItemsByKey(table, kFrameCount, [&](int frame) {
        float sum = 0;
        for (int other = 1; other <= kFrameCount; ++other)
            if (other != frame)
                addTo(sum,
                      oddsValue(bracketOdds(BracketPairIndex(frame, other)), kMissingBracketOdds));
        return SortCell(double(sum));
    });
}

void PairOrderOf(SortTable& table, int n, const PairOddsOf& pairOdds) {
    sortItemsByKey(table, n, [&](int horse) {
        float sum = 0;
        for (int other = 1; other <= n; ++other)
            if (other != horse)
                addTo(sum, oddsValue(pairOdds(horse, other), kMissingPairOdds));
        return SortCell(double(sum));
    });
}

void QuinellaOrder(SortTable& table, const RaceOdds& odds, int n) {
    pairOrder(table, odds, n, [&](int pair) { return odds.uma.Odds(pair); });
}

void WideOrder(SortTable& table, const RaceOdds& odds, int n) {
    pairOrder(table, odds, n, [&](int pair) { return odds.uma.wUmaL(pair); });
}

void WinOrder(SortTable& table, WinOrderLists& lists, const RaceOdds& odds, int n) {
    if (odds.wak.WakLoaded())
        WinOrderOf(table, lists, n, [&](int horse) { return odds.wak.Tan(horse); });
}

void WinOrderOf(SortTable& table, WinOrderLists& lists, int n, const WinOddsOf& winOdds) {
    sortItemsByKey(table, n, [&](int horse) {
        const QString text = winOdds(horse);
        const double value = numericValue(text);
        return value == 0 ? SortCell(text.trimmed()) : SortCell(value);
    });
    lists.fill(table, n);
}

} // namespace morv
