#pragma once

#include "pat/PatDriver.h"
#include "pat/PatDriverMessages.h"
#include "UserPrompt.h"

#include <memory>
#include <QString>

namespace morv::gui {

// The terminal driver for the whole run, with the test-mode flags it reads. Without window
// services there is no driver, and every command that drives the terminal says so instead.
class PatSession {
  public:
    // The references must outlive the session. The driver's messages go to `prompt`.
    PatSession(const Settings& settings, WindowServices* windows, const Clock& clock,
               UserPrompt& prompt);

    // None without a desktop.
    PatDriver* driver() { return m_driver.get(); }
    // The driver, or, without one, tells kNoDesktopMessage and gives none.
    PatDriver* driverOrTell();

    PatTestMode& testMode() { return m_testMode; }
    const Clock& clock() const { return m_clock; }

  private:
    const Clock& m_clock;
    UserPrompt& m_prompt;
    PatTestMode m_testMode; // off at every start
    std::unique_ptr<PatDriver> m_driver;
};

} // namespace morv::gui
