#pragma once
// Borders drawn whole at any scale.
class QWidget;

namespace platform::controls {

// Every framed box of the top-level `window` (a multi-line box, a list, a grid, a frame of
// box or panel shape), those it has and those added to it later, draws its border whole at
// any scale. At a fractional scale a box's edges fall inside device pixels: the style lays
// a border line over the box's edge, so the near line rounds onto the pixel outside, which
// the box may not paint, and the far one onto pixels that the box's contents (a list's or
// text box's filled viewport) cover. The rule draws the border again, in the style's own
// colours, on the whole device pixels that lie between the box's edge and its contents.
// A second call does nothing more.
void InstallWholeFrames(QWidget& window);

}  // namespace platform::controls
