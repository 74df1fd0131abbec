// The PAT menu and the test mode.
#include "FrmMain.h"

#include "app/AppContext.h"
#include "app/PatSession.h"
#include "bets/TestModeMenu.h"
#include "MainMenuBar.h"
#include "pat/FrmPdk.h"
#include "sending/SendingCheck.h"

namespace morv::gui {

void FrmMain::startPatFromMenu(PatStartMode mode, bool quitAfterwardsWhenSet) {
    if (!isPatNumberValid(m_context.settings)) {
        inform(kPatNumberInvalidMessage);
        return;
    }
    PatDriver* driver = m_pat.driverOrTell();
    if (!driver)
        return;
    const PatStartResult started = driver->StartPat(mode);
    if (started.meetings)
        m_context.meetingTable = *started.meetings;
    BuildStatusBar();
    if (quitAfterwardsWhenSet && m_context.settings.PatEndSend == 1)
        driver->ClosePat();
}

void FrmMain::showPaddock() {
    FrmPdk(m_context, m_pat, this).exec();
    BuildStatusBar();
}

void FrmMain::closePatFromMenu() {
    if (PatDriver* driver = m_pat.driverOrTell())
        driver->ClosePat();
}

void FrmMain::clickTestMode(MainCommand item) {
    m_model.clearStopRequest();
    clickTestModeItem(m_pat.testMode(), item);
    m_menus->showTestMode(m_pat.testMode());
    m_model.setModeText(modePanelText(m_pat.testMode()));
    showStatusTexts();
}

} // namespace morv::gui
