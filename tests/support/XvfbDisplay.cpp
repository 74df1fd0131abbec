#include "XvfbDisplay.h"

#include <QStandardPaths>

namespace morv::test {

std::unique_ptr<XvfbDisplay> XvfbDisplay::start() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return nullptr;
    std::unique_ptr<XvfbDisplay> display(new XvfbDisplay);
    // Xvfb picks a free display and writes its number to our end of the pipe.
    display->server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                  QStringLiteral("-screen"), QStringLiteral("0"),
                                  QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                  QStringLiteral("tcp")});
    if (!display->server_.waitForReadyRead(10000))
        return nullptr;
    qputenv("DISPLAY", ":" + display->server_.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        display->runtimeDir_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", display->runtimeDir_->path().toLocal8Bit());
    }
    return display;
}

XvfbDisplay::~XvfbDisplay() {
    server_.terminate();
    server_.waitForFinished(5000);
}

} // namespace morv::test
