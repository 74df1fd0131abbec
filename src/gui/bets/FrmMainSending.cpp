// Sending the bet list through the terminal, the check of the list, and what the sending asks
// of the window.
#include "FrmMain.h"

#include "app/AppContext.h"
#include "app/Desktop.h"
#include "app/PatSession.h"
#include "sending/BatchSender.h"
#include "sending/BetCheck.h"
#include "sending/KaimeBet.h"
#include "sending/SendingCheck.h"

#include <QCoreApplication>

namespace morv::gui {

// While a sending runs the window takes no command that changes what the sending works with.
class FrmMain::SendingScope {
  public:
    explicit SendingScope(FrmMain& window) : m_window(window) {
        m_window.m_sending = true;
        m_window.RefreshBetControls();
    }
    ~SendingScope() {
        m_window.m_sending = false;
        m_window.BetListChanged();
    }
    SendingScope(const SendingScope&) = delete;
    SendingScope& operator=(const SendingScope&) = delete;

  private:
    FrmMain& m_window;
};

PatDriver* FrmMain::sendingDriver() {
    const SendingCheck check =
        CheckBeforeSending(m_context.settings, m_context.currentFolders.PatDir, m_model.list());
    QCoreApplication::processEvents();
    if (!check.passed) {
        inform(check.message);
        return nullptr;
    }
    return m_pat.driverOrTell();
}

void FrmMain::SendOne(SendMode mode) {
    if (m_sending)
        return;
    PatDriver* driver = sendingDriver();
    if (!driver)
        return;
    {
        const SendingScope scope(*this);
        // What went wrong has been told; the list shows what the sending left in it.
        Bet_OutPut_Morv({m_context.settings, *driver, m_context.meetingTable, m_model.list(),
                         m_pat.testMode(), *this},
                        mode);
    }
    if (m_context.settings.SoftEnd == 1 || m_exitAfterSending)
        close();
}

void FrmMain::SendAll() {
    if (m_sending)
        return;
    PatDriver* driver = sendingDriver();
    if (!driver)
        return;
    m_model.setBatchRunning(true);
    m_model.clearStopRequest();
    {
        const SendingScope scope(*this);
        SendBatch({m_context.settings, *driver, m_context.meetingTable, m_model.list(),
                   m_pat.testMode(), *this});
        m_model.setBatchRunning(false);
    }
    if (m_context.settings.SoftEnd == 1 || m_exitAfterSending)
        close();
}

void FrmMain::checkBets() {
    Bet_Check(m_model.list(), m_context.meetingTable);
    BetListChanged();
}

bool FrmMain::stopRequested() const {
    return m_model.stopRequested();
}

bool FrmMain::ask(const QString& question) {
    raise();
    activateWindow();
    return m_desktop.prompt.ask(QStringLiteral("Morv"), question);
}

void FrmMain::tell(const QString& text) {
    raise();
    activateWindow();
    inform(text);
}

} // namespace morv::gui
