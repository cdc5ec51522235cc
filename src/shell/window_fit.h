#pragma once
// Where a window opens on a screen: its whole frame within the screen's available area.
#include <QMargins>
#include <QRect>

namespace shell {

// The client rectangle for a window wanted at `client`, whose frame adds `frame` around
// it, so that the frame lies within `area`: a frame larger than the area is shrunk to
// it, one that reaches past an edge is moved back in.
QRect FitWindowToArea(const QRect& client, const QMargins& frame, const QRect& area);

}  // namespace shell
