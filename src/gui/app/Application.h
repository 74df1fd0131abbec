#pragma once

#include "AppContext.h"
#include "Desktop.h"
#include "SingleInstance.h"
#include "UserPrompt.h"

#include <memory>

namespace morv::gui {

class FrmMain;
class PatSession;
class RealDesktop;

// Start-up and shutdown: one object for the whole run.
class Application {
  public:
    // On the real desktop: message boxes through `prompt`, the platform's open dialog and link
    // handler, the system clock, and the X11 display's windows when there is one.
    Application(QString programDir, UserPrompt& prompt);
    // On the given desktop; its references must outlive the application.
    Application(QString programDir, const Desktop& desktop);
    ~Application();

    // Refuses a second copy, loads the settings, prepares the terminal (day flags, the number
    // from its file when AutoPass is 1, the lock keys when KeyLock is 1, and its start and log-in
    // when PatKido is 1, otherwise only the meeting table) and shows the main window. False when
    // the program must end at once (another copy runs).
    bool Main();
    // Stops the bet-folder watch, stores the main window's position, writes the settings file,
    // quits the terminal when PatEnd is 1 and ends the event loop.
    void ExitProgram();

    AppContext& context() { return m_context; }
    FrmMain* mainWindow() { return m_window.get(); }
    PatSession* patSession() { return m_pat.get(); }

  private:
    void prepareTerminal();

    std::unique_ptr<RealDesktop> m_realDesktop;
    Desktop m_desktop;
    AppContext m_context;
    SingleInstance m_instance;
    std::unique_ptr<PatSession> m_pat;
    std::unique_ptr<FrmMain> m_window;
    bool m_exited = false;
};

} // namespace morv::gui
