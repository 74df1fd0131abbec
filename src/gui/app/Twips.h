#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Sizes and positions are kept in twips (1440 to the inch; 15 twips are one pixel at 96 dpi)
// and scaled by the screen's logical dpi.
namespace morv::gui {

int twipsToPixels(int twips, const QWidget* widget);
int pixelsToTwips(int pixels, const QWidget* widget);
QSize twipsToPixels(QSize twips, const QWidget* widget);

} // namespace morv::gui
