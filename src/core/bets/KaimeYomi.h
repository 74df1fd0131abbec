#pragma once

#include <QString>
#include <QtGlobal>

namespace morv {

class BetList;
struct Settings;

// What reading a bet file came to.
enum class BetFileOutcome {
    NotABetFile, // the extension is not bet, csv or txt: nothing was read
    Unreadable,  // the file was refused or could not be read
    NoBets,      // no line gave a bet: the list is untouched
    Replaced,    // the list now holds the file's bets
};

struct BetFileRead {
    BetFileOutcome outcome = BetFileOutcome::NotABetFile;
    QString error;         // Unreadable: why, in the form "PATH: reason"
    quint64 leftOut = 0;   // Replaced: the bets past the most the list takes from one file
    std::size_t limit = 0; // that most, for the format read
};

// Reads a bet file and, when it gives at least one bet, replaces the whole bet list with its
// bets. The extension alone (any letter case) decides the format: ".bet" blank-separated
// words, ".csv" comma-separated words, ".txt" WARS columns, whose kinds and amounts come from
// the settings. Only a regular file of a few megabytes at most is read. The caller then
// refreshes its controls and, when OddsInput is 1, loads the new rows' odds.
BetFileRead Pbet_Input(const QString& path, const Settings& settings, BetList& list);

// What the main window's status bar says after a read: why nothing was read, that the file held
// no bet, or how many bets were left out; empty when the whole file was read.
QString BetFileNotice(const BetFileRead& read, const QString& path);

} // namespace morv
