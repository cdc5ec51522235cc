/*
 * Converts between twips and pixels at a given dots-per-inch, using the primary screen's logical
 * dpi when there is a screen, and rounds each result to a whole number.
 */
#include "platform/twips.h"

#include "platform/numbers.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

double ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int TwipsToPixels(int twips, double dpi) {
    // At 96 dpi, 300 twips gives 300 × 96 / 1440 = 20 pixels.
    return static_cast<int>(RoundHalfEven(twips * dpi / 1440.0));
}

int PixelsToTwips(int pixels, double dpi) {
    return static_cast<int>(RoundHalfEven(pixels * 1440.0 / dpi));
}

}  // namespace platform
