#pragma once

#include <QString>

namespace morv {

class BetList;
struct Settings;

// What reading a bet file came to.
enum class BetFileOutcome {
    NotABetFile, // the extension is not bet, csv or txt: nothing was read
    Unreadable,  // the file could not be opened
    NoBets,      // no line gave a bet: the list is untouched
    Replaced,    // the list now holds the file's bets
};

// Reads a bet file and, when it gives at least one bet, replaces the whole bet list with its
// bets. The extension alone (any letter case) decides the format: ".bet" blank-separated
// words, ".csv" comma-separated words, ".txt" WARS columns, whose kinds and amounts come from
// the settings. The caller then refreshes its controls and, when OddsInput is 1, loads the new
// rows' odds.
BetFileOutcome Pbet_Input(const QString& path, const Settings& settings, BetList& list);

} // namespace morv
