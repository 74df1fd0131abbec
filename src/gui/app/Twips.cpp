#include "Twips.h"

#include <cmath>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace morv::gui {
namespace {

double logicalDpi(const QWidget* widget) {
    const QScreen* screen =
        widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

} // namespace

int twipsToPixels(int twips, const QWidget* widget) {
    return int(std::lround(twips * logicalDpi(widget) / 1440.0));
}

int pixelsToTwips(int pixels, const QWidget* widget) {
    return int(std::lround(pixels * 1440.0 / logicalDpi(widget)));
}

QSize twipsToPixels(QSize twips, const QWidget* widget) {
    return {twipsToPixels(twips.width(), widget), twipsToPixels(twips.height(), widget)};
}

} // namespace morv::gui
