#pragma once

#include <QSize>

class QDialog;

namespace morv::gui {

// A modal dialog of fixed size (given in twips) without minimise or maximise box, centred on the
// screen.
void makeFixedDialog(QDialog& dialog, QSize sizeTwips);

} // namespace morv::gui
