#pragma once

#include "Terminal.h"
#include "WindowId.h"

#include <functional>
#include <map>
#include <QObject>

// Shows the terminal's open windows as top-level windows and keeps them in step with it: after
// every key, close request and timer it opens and closes windows, renews their text, brings the
// window in front to the keyboard and starts the timers the terminal asked for.
namespace morv::patsim {

class SimWindow;

class TerminalWindows : public QObject {
  public:
    // `onQuit` runs once the terminal has quit.
    TerminalWindows(Terminal& terminal, std::function<void()> onQuit);
    ~TerminalWindows() override;

    // Starts the terminal and shows its first window.
    void start();
    // The shown window of `id`; null when it is not open.
    SimWindow* window(WindowId id) const;

  private:
    void press(WindowId id, const Key& key);
    void requestClose(WindowId id);
    void sync();

    Terminal& terminal_;
    std::function<void()> onQuit_;
    std::map<WindowId, SimWindow*> shown_;
    std::optional<WindowId> front_;
    int cascade_ = 0;
};

} // namespace morv::patsim
