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

void moveToTwips(QWidget* window, int top, int left) {
    window->move(twipsToPixels(left, window), twipsToPixels(top, window));
}

void keepNormalPosition(const QWidget* window, int16_t& top, int16_t& left) {
    if (window->windowState() != Qt::WindowNoState)
        return;
    top = int16_t(pixelsToTwips(window->y(), window));
    left = int16_t(pixelsToTwips(window->x(), window));
}

} // namespace morv::gui
