/*
 * Pixels are twips × dpi / 1440, rounded to nearest: 100 twips at 96 DPI is 6.67, hence 7. In
 * reverse, one pixel at 120 DPI is 1440 / 120 = 12 twips.
 */
#include "platform/twips.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Twips, PixelsAtTheScreensDpi) {
    struct Case { int twips; double dpi; int pixels; };
    const Case cases[] = {
        {15, 96, 1},    {1440, 96, 96}, {100, 96, 7},   {50, 96, 3},  {30, 96, 2},
        {7590, 96, 506}, {1440, 120, 120}, {100, 120, 8}, {0, 96, 0},  {-150, 96, -10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
    EXPECT_EQ(PixelsToTwips(1, 96), 15);
    EXPECT_EQ(PixelsToTwips(506, 96), 7590);
    EXPECT_EQ(PixelsToTwips(1, 120), 12);
    EXPECT_GT(ScreenDpi(), 0.0);
}
