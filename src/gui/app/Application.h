#pragma once

#include "AppContext.h"
#include "SingleInstance.h"
#include "UserPrompt.h"

#include <memory>

namespace morv::gui {

class FrmMain;

// Start-up and shutdown: one object for the whole run.
class Application {
  public:
    Application(QString programDir, UserPrompt& prompt);
    ~Application();

    // Refuses a second copy, loads the settings, reads the meeting table and shows the main
    // window. False when the program must end at once (another copy runs).
    bool Main();
    // Stores the main window's position, writes the settings file and ends the event loop.
    void ExitProgram();

    AppContext& context() { return m_context; }
    FrmMain* mainWindow() { return m_window.get(); }

  private:
    AppContext m_context;
    UserPrompt& m_prompt;
    SingleInstance m_instance;
    std::unique_ptr<FrmMain> m_window;
};

} // namespace morv::gui
