#include "SecondaryWindows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace morv::gui {

bool closeSecondaryWindows(const QWidget* mainWindow) {
    bool allClosed = true;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != mainWindow && other->isVisible() && !other->close())
            allClosed = false;
    }
    return allClosed;
}

SecondaryWindowsCloseFirst::SecondaryWindowsCloseFirst(QWidget* mainWindow) : QObject(mainWindow) {
    mainWindow->installEventFilter(this);
}

bool SecondaryWindowsCloseFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == parent() &&
        !closeSecondaryWindows(static_cast<QWidget*>(watched))) {
        event->ignore();
        return true;
    }
    return false;
}

} // namespace morv::gui
