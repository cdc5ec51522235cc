#pragma once
// Reading a framed box's border off a picture of its window, for tests of borders at
// fractional scales.
#include <QFrame>
#include <QImage>
#include <QStringList>

#include <vector>

namespace testing_support {

// The framed boxes of the shown top-level `window` that lie wholly in it: multi-line
// boxes, lists, grids and frames of box or panel shape (a line is no box).
std::vector<QFrame*> ShownFramedBoxes(QWidget& window);

// The edges ("top", "bottom", "left", "right", each with how much of it is drawn) along
// which `picture`, of `window` at the picture's scale, shows no border of `box`. Along an
// edge, one of the device pixels the border takes must differ both from the box's inside a
// few pixels further in and from what lies just outside the box, at nearly every place;
// the corners are left out.
QStringList MissingBorderEdges(const QImage& picture, const QWidget& window, const QFrame& box);

}  // namespace testing_support
