#pragma once

#include <QString>

// What the commands that work on a bet file share: its settings, the file read into the bet
// list, and the rows printed one record each with their ten cells.
namespace morv {
class BetList;
struct Settings;
} // namespace morv

namespace morv::cli {

// Fills `settings` from the settings file `ini`; false (after the message) when there is no such
// file or it cannot be read.
bool loadSettingsFile(const QString& ini, Settings& settings);

// Reads the bet file at `path` into `list` as the program does; false (after the message) when
// it is no bet file or cannot be read. A file without bets leaves the list as it was; that, and
// bets left out past the most a file gives, are noted on stderr.
bool readBetFile(const QString& path, const Settings& settings, BetList& list);

void printBetRows(const BetList& list);

// The file beside the settings file `ini` that keeps the bets sendings could not settle.
QString unconfirmedBetsPath(const QString& ini);

} // namespace morv::cli
