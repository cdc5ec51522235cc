/*
 * Fits a window's frame, meaning the client rectangle plus its margins, inside a screen area,
 * first shrinking it and then sliding it in.
 */
#include "shell/window_fit.h"

#include <algorithm>

namespace shell {

QRect FitWindowToArea(const QRect& client, const QMargins& frame, const QRect& area) {
    const QRect outer = client.marginsAdded(frame);
    const int width = std::min(outer.width(), area.width());
    const int height = std::min(outer.height(), area.height());
    // The upper bound never falls below area.left() because width is at most area.width(). With an
    // area of 0–1000 and an outer frame at 900, width 300, left becomes 700.
    const int left = std::clamp(outer.left(), area.left(), area.left() + area.width() - width);
    const int top = std::clamp(outer.top(), area.top(), area.top() + area.height() - height);
    return QRect(left, top, width, height).marginsRemoved(frame);
}

}  // namespace shell
