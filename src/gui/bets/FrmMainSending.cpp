// Sending the bet list through the terminal, the check of the list, and what the sending asks
// of the window.
#include "FrmMain.h"

#include "accounts/Ledger.h"
#include "app/AppContext.h"
#include "app/Desktop.h"
#include "app/LedgerUpdate.h"
#include "app/PatSession.h"
#include "MainStatusBar.h"
#include "sending/BatchSender.h"
#include "sending/BetCheck.h"
#include "sending/KaimeBet.h"
#include "sending/ListCheck.h"
#include "sending/PurchaseCheck.h"
#include "sending/SendingCheck.h"
#include "sending/SendingMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
        // The sending rebuilt the list: the row loaded for "修正" may now be another bet.
        m_window.m_model.editor().editRow.reset();
        m_window.BetListChanged();
        m_window.showListNotes();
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

UnconfirmedBets& FrmMain::unconfirmedBets() {
    if (!m_unconfirmed) {
        const QString folder = QFileInfo(m_context.iniPath()).absolutePath();
        m_unconfirmed.emplace(QDir(folder).filePath(kUnconfirmedBetsFileName));
        QString problem;
        if (!m_unconfirmed->load(QDate::currentDate(), &problem))
            inform(unconfirmedStoreProblemMessage(problem), PromptIcon::Warning);
    }
    return *m_unconfirmed;
}

PurchaseRecord FrmMain::purchaseRecord() const {
    return {LedgerPathBeside(m_context.iniPath()), QDate::currentDate()};
}

SendingContext FrmMain::sendingContext(PatDriver& driver, ResendUnconfirmed& resend,
                                       const PurchaseRecord& purchases, GuardChoices& guard) {
    return {m_context.settings,
            driver,
            m_context.meetingTable,
            m_model.list(),
            m_pat.testMode(),
            *this,
            unconfirmedBets(),
            resend,
            purchases,
            guard,
            m_context.currentFolders.PatDir,
            m_desktop.terminalWithoutVoteLogs};
}

void FrmMain::showListNotes() {
    m_status->showNote(
        JoinNotes({AmountRefusalNote(m_model.list()), AlreadyBoughtNote(m_model.list())}));
}

void FrmMain::SendOne(SendMode mode) {
    if (m_sending)
        return;
    PatDriver* driver = sendingDriver();
    if (!driver)
        return;
    const QDateTime started = QDateTime::currentDateTime();
    SendingResult result;
    {
        const SendingScope scope(*this);
        ResendUnconfirmed resend = ResendUnconfirmed::Ask;
        const PurchaseRecord purchases = purchaseRecord();
        GuardChoices guard;
        // What went wrong has been told; the list shows what the sending left in it.
        result = Bet_OutPut_Morv(sendingContext(*driver, resend, purchases, guard), mode);
    }
    UpdateLedgerAfterSending(m_context, m_desktop.prompt, result, SendingKind::One, started);
    if (m_context.settings.SoftEnd == 1 || m_exitAfterSending)
        close();
}

void FrmMain::SendAll(GuardChoices guard, SendingKind kind) {
    if (m_sending)
        return;
    PatDriver* driver = sendingDriver();
    if (!driver)
        return;
    m_model.setBatchRunning(true);
    m_model.clearStopRequest();
    const QDateTime started = QDateTime::currentDateTime();
    SendingResult result;
    {
        const SendingScope scope(*this);
        ResendUnconfirmed resend = ResendUnconfirmed::Ask;
        const PurchaseRecord purchases = purchaseRecord();
        result = SendBatch(sendingContext(*driver, resend, purchases, guard));
        m_model.setBatchRunning(false);
    }
    UpdateLedgerAfterSending(m_context, m_desktop.prompt, result, kind, started);
    if (m_context.settings.SoftEnd == 1 || m_exitAfterSending)
        close();
}

void FrmMain::checkBets() {
    const ListCheckResult checked = CheckBetList(
        m_model.list(), m_context.meetingTable, unconfirmedBets(), m_context.currentFolders.PatDir);
    const TodaysPurchases today = purchaseRecord().read(
        m_context.currentFolders.PatDir, m_context.settings.OddsDir, m_context.meetingTable);
    const QString purchases =
        CheckPurchases(m_model.list(), m_context.meetingTable, today, m_context.settings);
    // Bets a vote log settled may have left the list.
    m_model.editor().editRow.reset();
    BetListChanged();
    m_status->showNote(JoinNotes({AmountRefusalNote(m_model.list()), purchases}));
    if (!checked.problem.isEmpty())
        inform(checked.problem, PromptIcon::Warning);
}

bool FrmMain::stopRequested() const {
    return m_model.stopRequested();
}

void FrmMain::clearStopRequest() {
    m_model.clearStopRequest();
}

bool FrmMain::ask(const QString& question) {
    raise();
    activateWindow();
    return m_desktop.prompt.ask(QStringLiteral("Morv"), question);
}

bool FrmMain::askDefaultNo(const QString& question) {
    raise();
    activateWindow();
    return m_desktop.prompt.askDefaultNo(QStringLiteral("Morv"), question);
}

void FrmMain::tell(const QString& text) {
    raise();
    activateWindow();
    inform(text);
}

} // namespace morv::gui
