#include "platform/controls/label_placement.h"

#include "platform/twips.h"

#include <QLabel>

namespace platform::controls {

void PlaceLabelBefore(QLabel* label, const QWidget* control, int gapTwips) {
    label->resize(label->sizeHint().width(), label->height());
    // The control's left edge in the label's parent, whichever of them holds the control.
    int controlLeft = control->x();
    if (QWidget* parent = label->parentWidget(); parent && control->parentWidget() != parent)
        controlLeft = parent->mapFromGlobal(control->mapToGlobal(QPoint(0, 0))).x();
    label->move(controlLeft - label->width() - TwipsToPixels(gapTwips), label->y());
}

}  // namespace platform::controls
