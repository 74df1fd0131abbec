#pragma once

#include "app/CurrentFolders.h"
#include "app/Settings.h"

#include <array>
#include <cstddef>
#include <QString>

// What the WARS dialog "WARSファイル読込" shows and what its closing stores: the amounts and
// kinds of the seven bets of a WARS line, the axis-horse flag and the WARS folder.
namespace morv {

// Bets A to F are the six pairs ("１点目" .. "６点目"), G the axis-horse bet.
inline constexpr std::size_t kWarsBetCount = 7;
inline constexpr std::size_t kWarsPairCount = 6;
// An amount field takes at most this many characters.
inline constexpr int kWarsAmountLength = 5;

inline const QString kWarsBrowsePrompt = QStringLiteral("WARS形式フォルダを選択してください。");

struct WarsFormValues {
    std::array<QString, kWarsBetCount> amounts;
    std::array<bool, kWarsBetCount> kindDown{}; // the kind toggles: down means 1
    bool axisBet = false;                       // the "読込○" toggle
    QString folder;
};

// The caption of a pair row: "１点目" .. "６点目".
QString warsPairCaption(std::size_t pair);
// The caption of bet i's kind toggle: "馬連" / "ﾜｲﾄﾞ" for the pairs, "単勝" / "複勝" for the
// axis horse.
QString warsKindCaption(std::size_t bet, bool down);
// The caption of the axis-bet toggle: "読込×" up, "読込○" down.
QString warsAxisBetCaption(bool down);

// The contents on opening: the amounts ("100" for one whose value is 0), the kinds, the axis-bet
// flag and the folder as held.
WarsFormValues warsFormValues(const Settings& settings);

// Closing: stores each amount as its numeric value ("100" for 0 or a text that is no number),
// the kinds, the axis-bet flag and the folder, and refreshes the current WARS folder. The
// settings file is not written.
void closeWarsForm(const WarsFormValues& form, Settings& settings, CurrentFolders& currentFolders);

} // namespace morv
