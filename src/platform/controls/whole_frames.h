#pragma once
// Frames drawn whole at any scale.
class QAbstractScrollArea;

namespace platform::controls {

// A text box that scrolls (a multi-line box) draws its border whole: at a fractional scale
// the plain border such a box has loses whole edges to rounding, and its text area, a
// pixel inside, can round onto it. The box is drawn with the background and border of a
// one-line box instead, under a text area that paints only its text.
void DrawFrameWhole(QAbstractScrollArea& box);

}  // namespace platform::controls
