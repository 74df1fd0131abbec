// Timer1: the bet-folder watch.
#include "FrmMain.h"

#include "app/AppContext.h"

#include <QDateTime>

namespace morv::gui {

void FrmMain::startBetFileWatch() {
    if (m_context.settings.ReadFile != 1)
        return;
    // The watch compares the files' write times, so it keeps the real time.
    m_model.watch().start(QDateTime::currentDateTime());
    m_watchTimer.start(BetFileWatch::periodMs(m_context.settings.WaitE));
}

void FrmMain::stopBetFileWatch() {
    m_watchTimer.stop();
}

void FrmMain::watchTick() {
    const QStringList files =
        m_model.watch().takeNewFiles(m_context.currentFolders.BetDir, m_model.dayFileDate());
    for (const QString& path : files) {
        readBetFile(path);
        if (isMinimized())
            showNormal();
    }
}

} // namespace morv::gui
