#pragma once

#include "EditorState.h"

#include <optional>
#include <QString>

namespace morv {

class BetList;
struct Settings;

// The editor's messages; the window shows them in an OK box without an icon.
inline constexpr char16_t kNoBetToEdit[] = u"編集する買目がありません";
inline constexpr char16_t kBetChoiceError[] = u"買目の設定エラー";
inline constexpr char16_t kPleaseSet[] = u"を設定してください"; // after the missing words

// Turns the editor's choices into bets. With rewrite false the bets are appended (mode 通常
// one bet, 軸流 the axis against every other partner, BOX every pair of the ticked numbers);
// with rewrite true the edit row is rewritten as one bet, keeping its odds, runners and
// same-frame cells. Afterwards every number is unticked. Returns the message to show when
// nothing could be written.
std::optional<QString> Bet_Tuika(EditorState& state, BetList& list, bool rewrite);

// Loads bet-list row `row` into the editor and makes it the edit row; with no such row the
// edit row becomes none and nothing else changes.
void Bet_Change(EditorState& state, const BetList& list, std::optional<qsizetype> row,
                Settings& settings);

// The "追加" button.
std::optional<QString> addBets(EditorState& state, BetList& list);
// The "修正" button: rewrites the edit row, then selects it and forgets it.
std::optional<QString> modifyBet(EditorState& state, BetList& list);
// The bet list's "修正" menu command: loads the current row.
void loadCurrentRow(EditorState& state, const BetList& list, Settings& settings);

} // namespace morv
