#pragma once

#include "pat/WindowServices.h"

#include <memory>

// The window and keyboard services of an X11 desktop. Titles are compared byte for byte as UTF-8
// (_NET_WM_NAME, else WM_NAME), among shown windows only. Keys are typed through XTest into the
// window that has the input focus, with a short pause and a round trip to the server after each;
// typing stops when the focus moves to another window. Lock keys are read and set through XKB.
namespace morv {

class X11WindowServices final : public WindowServices {
  public:
    // Connects to the display named by DISPLAY; none when there is no display or it lacks XTest.
    static std::unique_ptr<X11WindowServices> open();
    ~X11WindowServices() override;

    bool windowExists(const QString& title) override;
    bool bringToFront(const QString& title) override;
    QString activeWindowTitle() override;
    KeysSent sendKeys(const KeySequence& keys) override;
    // A file that begins with "MZ" (a Windows program) starts as `wine <file>`; any other
    // executable file starts directly.
    bool startProgram(const QString& path) override;
    void processEvents() override;
    void wait(int ms) override;
    std::optional<bool> lockKeyState(LockKey key) override;
    bool setLockKeyState(LockKey key, bool on) override;

  private:
    struct Connection;
    explicit X11WindowServices(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> x_;
};

} // namespace morv
