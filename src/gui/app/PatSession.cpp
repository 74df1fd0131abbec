#include "PatSession.h"

namespace morv::gui {

PatSession::PatSession(const Settings& settings, WindowServices* windows, const Clock& clock,
                       UserPrompt& prompt)
    : m_clock(clock), m_prompt(prompt) {
    if (windows) {
        m_driver = std::make_unique<PatDriver>(
            settings, *windows, clock, m_testMode, [&prompt](const QString& text) {
                prompt.tell(QStringLiteral("Morv"), text, PromptIcon::None);
            });
    }
}

PatDriver* PatSession::driverOrTell() {
    if (!m_driver)
        m_prompt.tell(QStringLiteral("Morv"), kNoDesktopMessage, PromptIcon::None);
    return m_driver.get();
}

} // namespace morv::gui
