#pragma once

#include <QString>

class QFont;
class QWidget;

// The printing commands of the windows, through the desktop's printing: the printer dialog first;
// cancelling it prints nothing and tells nothing; a failure is told in one box, "Print Err "
// followed by its number and description.
namespace morv::gui {

struct Desktop;

// `Print_Out`: the window as it looks on screen.
void Print_Out(QWidget& window, const Desktop& desktop);
// A text in a font, page after page.
void printTextOut(const QString& text, const QFont& font, QWidget* parent, const Desktop& desktop);

} // namespace morv::gui
