#pragma once

#include <cstdint>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace morv {

// The decisions of the bet-folder watch: which of the day's BET files are new since it last
// looked. The owner runs the timer, reads each file it is given and restores its window.
class BetFileWatch {
  public:
    // The timer period: WaitE × 100 ms, 100 ms when WaitE is 0.
    static int periodMs(int16_t waitE);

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
