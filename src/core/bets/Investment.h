#pragma once

#include <cstdint>
#include <optional>
#include <QString>
#include <QStringView>

namespace morv {

class BetList;

// The ways of spreading a budget over the chosen bets.
enum class InvestmentKind {
    EvenStake = 0,    // 平均投資: every chosen bet gets the same amount
    EvenPayout = 1,   // 平均払戻: amounts inversely proportional to the odds
    TargetProfit = 2, // 目標利益: the least amounts that make every bet return a target profit
};

inline constexpr char16_t kNothingToCalculate[] = u"計算対象の買目がありません";

// At most this many chosen rows take part; later ones keep their amounts.
inline constexpr int kInvestmentRowLimit = 900;

// Spreads the budget (the amount box's text, read as an amount) over the rows that are ticked or
// selected: writes their amounts in whole hundreds of at least 100 yen, clears their check
// boxes (their selection stays) and marks the トリガミ among them (see ShortPayouts.h).
// A target profit is `targetYen` above each race's stake (see TargetProfit.h). Returns the
// message to show: when nothing was changed, for no row chosen, an even payout or target profit
// over a chosen row without usable odds (empty, not a number or not above 0), or a target
// profit that cannot be reached within the budget; after the amounts were written,
// "投資計算 Err " with the number and description of an overflow, when odds too far apart left
// some amounts uncomputed.
std::optional<QString> Soneki(BetList& list, InvestmentKind kind, QStringView budgetText,
                              int64_t targetYen = 0);

} // namespace morv
