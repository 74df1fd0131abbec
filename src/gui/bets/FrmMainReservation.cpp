// Timer2 and the timer reservation: the window's side of its steps.
#include "FrmMain.h"

#include "app/AppContext.h"
#include "app/Desktop.h"
#include "app/PatSession.h"
#include "MainToolStrip.h"

#include <QComboBox>

namespace morv::gui {

void FrmMain::fillReservationLists() {
    m_strip->dayList()->addItems(m_reservation.dayEntries());
    m_strip->timeList()->addItems(m_reservation.timeEntries());
}

void FrmMain::reserve(ReservationKind kind) {
    m_reservation.Reserve(kind, m_strip->dayList()->currentIndex(),
                          m_strip->timeList()->currentIndex(), m_model.list().isEmpty(),
                          m_pat.clock().now(), *this);
}

void FrmMain::cancelReservation() {
    m_reservation.Cancel(m_context.settings, m_pat.clock().now(), *this);
}

void FrmMain::reservationTick() {
    // A sending in progress holds the clock back: the reserved one follows it.
    if (m_sending)
        return;
    m_reservation.Tick(m_pat.clock().now(), m_context.settings, *this);
}

void FrmMain::showWarning(const QString& text) {
    inform(text, PromptIcon::Warning);
}

void FrmMain::showMode(const QString& text) {
    m_model.setModeText(text);
    showStatusTexts();
}

void FrmMain::restoreWindow() {
    if (isMinimized() || isMaximized())
        showNormal();
}

void FrmMain::startClock() {
    m_reservationClock.start(1000);
}

void FrmMain::stopClock() {
    m_reservationClock.stop();
}

bool FrmMain::meetingInfoFresh() const {
    const PatDriver* driver = m_pat.driver();
    return driver && driver->dayFlags().meetingInfoFresh;
}

void FrmMain::closePat() {
    if (PatDriver* driver = m_pat.driver())
        driver->ClosePat();
}

void FrmMain::patWait(int ms) {
    if (PatDriver* driver = m_pat.driver())
        driver->PatWait(ms);
}

void FrmMain::startPat(PatStartMode mode) {
    PatDriver* driver = m_pat.driver();
    if (!driver)
        return;
    PatStartResult started = driver->StartPat(mode);
    if (started.meetings)
        m_context.meetingTable = std::move(*started.meetings);
}

bool FrmMain::testMode() const {
    return m_pat.testMode().on;
}

} // namespace morv::gui
