#include "BetFileWatch.h"

#include "app/FileLookup.h"
#include "DayFiles.h"

#include <QFileInfo>

namespace morv {

int BetFileWatch::periodMs(int16_t waitE) {
    return waitE == 0 ? 100 : waitE * 100;
}

WatchChange BetFileWatch::afterSettings(int16_t readFileBefore, int16_t readFile, bool running) {
    if (readFile != 1)
        return WatchChange::Stop;
    if (readFileBefore != 1)
        return WatchChange::Start;
    return running ? WatchChange::NewPeriod : WatchChange::None;
}

QStringList BetFileWatch::takeNewFiles(const QString& betDir, const QString& yymmdd) {
    QStringList due;
    for (const QString& path : findFiles(betDir, dayFilePattern(BetFileFormat::Bet, yymmdd))) {
        const QDateTime written = QFileInfo(path).lastModified();
        if (written.isValid() && written > m_lastSeen) {
            due.append(path);
            m_lastSeen = written;
        }
    }
    return due;
}

} // namespace morv
