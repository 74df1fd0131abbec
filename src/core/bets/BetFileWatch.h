#pragma once

#include <cstdint>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace morv {

// How the watch follows the settings dialog's OK, given ReadFile before and after it and whether
// the watch's timer is running.
enum class WatchChange {
    Stop,      // the automatic read was unticked
    Start,     // it was ticked: the watch starts afresh, as at program start
    NewPeriod, // it stays ticked: the running watch takes the new period at once
    None,      // it stays ticked while a reservation holds the watch back: the reservation's
               // clock resumes it, with the new period
};

// The decisions of the bet-folder watch: which of the day's BET files are new since it last
// looked. The owner runs the timer, reads each file it is given and restores its window.
class BetFileWatch {
  public:
    // The timer period: WaitE × 100 ms, 100 ms when WaitE is 0.
    static int periodMs(int16_t waitE);

    static WatchChange afterSettings(int16_t readFileBefore, int16_t readFile, bool running);

    // (Re)starting forgets every file seen so far: only files written after `now` count.
    void start(const QDateTime& now) { m_lastSeen = now; }

    // The day's BET files in `betDir` (yymmdd*.bet, any letter case) to read now, in name
    // order: each one written later than the last-seen time, which then moves to its write
    // time, so a file listed after a newer one is passed over.
    QStringList takeNewFiles(const QString& betDir, const QString& yymmdd);

    QDateTime lastSeen() const { return m_lastSeen; }

  private:
    QDateTime m_lastSeen;
};

} // namespace morv
