// Timer1: the bet-folder watch.
#include "FrmMain.h"

#include "app/AppContext.h"

#include <QDateTime>

namespace morv::gui {

void FrmMain::startBetFileWatch() {
    if (m_context.settings.ReadFile == 1)
        startBetFileWatch(QDateTime::currentDateTime());
}

void FrmMain::startBetFileWatch(const QDateTime& lastSeen) {
    m_model.watch().start(lastSeen);
    m_watchTimer.start(BetFileWatch::periodMs(m_context.settings.WaitE));
}

void FrmMain::resumeBetFileWatch() {
    if (!m_watchTimer.isActive())
        m_watchTimer.start(BetFileWatch::periodMs(m_context.settings.WaitE));
}

void FrmMain::stopBetFileWatch() {
    m_watchTimer.stop();
}

void FrmMain::followWatchSettings(int16_t readFileBefore) {
    switch (BetFileWatch::afterSettings(readFileBefore, m_context.settings.ReadFile,
                                        m_watchTimer.isActive())) {
    case WatchChange::Stop:
        stopBetFileWatch();
        break;
    case WatchChange::Start:
        startBetFileWatch();
        break;
    case WatchChange::NewPeriod:
        m_watchTimer.start(BetFileWatch::periodMs(m_context.settings.WaitE));
        break;
    case WatchChange::None:
        break;
    }
}

void FrmMain::watchTick() {
    // A sending works on the list: the new files wait for the next tick after it.
    if (m_sending)
        return;
    const QStringList files =
        m_model.watch().takeNewFiles(m_context.currentFolders.BetDir, m_model.dayFileDate());
    for (const QString& path : files) {
        readBetFile(path);
        if (isMinimized())
            showNormal();
    }
}

} // namespace morv::gui
