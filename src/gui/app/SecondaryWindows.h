#pragma once

#include <QObject>

class QWidget;

namespace morv::gui {

// Closes every visible window of the program but `mainWindow`. False when one stays open: NoteBet
// does when the user keeps its unsaved text.
bool closeSecondaryWindows(const QWidget* mainWindow);

// Lets the main window, whose closing ends the program, close only once the other windows did:
// a window that stays open keeps the program running. It watches its parent.
class SecondaryWindowsCloseFirst : public QObject {
    Q_OBJECT
  public:
    explicit SecondaryWindowsCloseFirst(QWidget* mainWindow);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace morv::gui
