#pragma once
// The program's layouts are measured in twips (1/1440 inch): 15 twips a pixel at 96 dpi.
namespace platform {

// Logical dots per inch of the primary screen (96 when there is none).
double ScreenDpi();

int TwipsToPixels(int twips, double dpi = ScreenDpi());
int PixelsToTwips(int pixels, double dpi = ScreenDpi());

}  // namespace platform
