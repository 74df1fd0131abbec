#pragma once

#include <optional>
#include <QString>
#include <QStringView>

namespace morv {

class BetList;

// The two ways of spreading a budget over the chosen bets.
enum class InvestmentKind {
    EvenStake = 0,  // 平均投資: every chosen bet gets the same amount
    EvenPayout = 1, // 平均払戻: amounts inversely proportional to the odds
};

inline constexpr char16_t kNothingToCalculate[] = u"計算対象の買目がありません";

// At most this many chosen rows take part; later ones keep their amounts.
inline constexpr int kInvestmentRowLimit = 900;

// Spreads the budget (the amount box's text, read as an amount) over the rows that are ticked or
// selected: writes their amounts in whole hundreds of at least 100 yen and clears their check
// boxes (their selection stays). Returns the message to show: when nothing was changed, for no
// row chosen or an even payout over a chosen row without usable odds (empty, not a number or not
// above 0); after the amounts were written, "投資計算 Err " with the number and description of
// an overflow, when odds too far apart left some amounts uncomputed.
std::optional<QString> Soneki(BetList& list, InvestmentKind kind, QStringView budgetText);

} // namespace morv
