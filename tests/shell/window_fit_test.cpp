// Fitting a window, frame included, into the available area of a screen.
#include "shell/window_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFit, TheFrameEndsWithinTheArea) {
    const QRect area(0, 0, 800, 560);  // a small screen less a panel at the bottom
    const QMargins frame(2, 24, 2, 4);
    struct Case {
        const char* name;
        QRect client;
        QRect fitted;
    };
    const Case cases[] = {
        {"fits already", QRect(100, 100, 500, 300), QRect(100, 100, 500, 300)},
        {"larger than the screen", QRect(2, 24, 1280, 1000), QRect(2, 24, 796, 532)},
        {"past the right and bottom edges", QRect(600, 400, 500, 300), QRect(298, 256, 500, 300)},
        {"above and left of the area", QRect(-300, -10, 500, 300), QRect(2, 24, 500, 300)},
        {"wider only", QRect(50, 50, 900, 200), QRect(2, 50, 796, 200)},
        {"exactly the area", QRect(2, 24, 796, 532), QRect(2, 24, 796, 532)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect fitted = shell::FitWindowToArea(c.client, frame, area);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_TRUE(area.contains(fitted.marginsAdded(frame)));
    }
    // An area away from the origin (a second screen, a panel at the top).
    EXPECT_EQ(shell::FitWindowToArea(QRect(0, 0, 400, 300), frame, QRect(1280, 30, 1024, 738)),
              QRect(1282, 54, 400, 300));
}

}  // namespace
