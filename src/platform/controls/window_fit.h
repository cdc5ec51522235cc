#pragma once
// Every window of both programs opens with its whole frame inside the available area of
// its screen, at any scale. A window that fits keeps its size and layout and is only
// moved in; a resizable one that does not is shrunk; a fixed-size one that does not shows
// its controls in a scroll area, with the row of its closing buttons (OK, Cancel, Apply,
// Close) pinned below it, so every control stays reachable and the buttons in sight.
#include <QMargins>
#include <QRect>

class QWidget;

namespace platform::controls {

// The client rectangle for a window wanted at `client`, whose frame adds `frame` around
// it, so that the frame lies within `area`: a frame larger than the area is shrunk to
// it, one that reaches past an edge is moved back in.
QRect FitWindowToArea(const QRect& client, const QMargins& frame, const QRect& area);

// Installs the rule on a top-level window: it is applied whenever the window is shown and
// again once the window manager has framed it, and whenever the window grows while shown.
void FitToScreen(QWidget& window);

// Where a window belongs. The rule opens a centred window at its place, and whenever it
// has to size or move a window it puts it at its place as far as the area allows; a window
// it moved while shown returns there when it shrinks back, unless the user moved it.
enum class WindowPlace {
    AsPlaced,         // where the window itself or the user puts it (a restored position)
    CentredOnScreen,  // in the middle of the available area
    CentredOnOwner,   // over the middle of the window it belongs to
};

// Declares a window's place. Undeclared, a dialog is centred on its owner, or on the screen
// when it has none, as Qt would place it; any other window stays where it is put.
void SetWindowPlace(QWidget& window, WindowPlace place);

// The area a window is fitted into: its screen's available area, less a pixel at the right
// and bottom where the scale is fractional (rounding of the frame could otherwise carry
// it past the edge), or the test area where one is set.
QRect FitArea(const QWidget& window);

// Tests fit every window into this area instead of the screen's; an empty rectangle
// restores the screen's.
void SetFitAreaForTesting(const QRect& area);

// The object name of the scroll area a window shows its controls in when they do not fit.
inline constexpr const char* kWindowFitScrollAreaName = "WindowFitScrollArea";

// Whether the window shows its controls in a scroll area because they do not fit.
bool IsScrolledToFit(const QWidget& window);

}  // namespace platform::controls
