#pragma once

#include <cstdint>
#include <QPoint>
#include <QSize>

class QWidget;

// Sizes and positions are kept in twips (1440 to the inch; 15 twips are one pixel at 96 dpi)
// and scaled by the screen's logical dpi.
namespace morv::gui {

int twipsToPixels(int twips, const QWidget* widget);
int pixelsToTwips(int pixels, const QWidget* widget);
QSize twipsToPixels(QSize twips, const QWidget* widget);

// Places a secondary window at the top-left corner kept in the settings, in twips.
void moveToTwips(QWidget* window, int top, int left);
// Keeps the window's top-left corner in twips when it is in the normal state (neither minimised
// nor maximised); otherwise the kept values stay.
void keepNormalPosition(const QWidget* window, int16_t& top, int16_t& left);

} // namespace morv::gui
