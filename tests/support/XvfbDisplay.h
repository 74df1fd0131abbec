#pragma once

#include <memory>
#include <QProcess>
#include <QTemporaryDir>

// A private X server for the test program: Xvfb on a free display, which DISPLAY then names;
// programs started from here show their windows on it through xcb.
namespace morv::test {

class XvfbDisplay {
  public:
    // Starts the server; none when Xvfb is not installed or does not start.
    static std::unique_ptr<XvfbDisplay> start();
    ~XvfbDisplay();

  private:
    XvfbDisplay() = default;

    QProcess server_;
    std::unique_ptr<QTemporaryDir> runtimeDir_;
};

} // namespace morv::test
