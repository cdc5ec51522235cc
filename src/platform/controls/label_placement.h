#pragma once
// Labels that name the control to their right: the label takes the width of its caption
// and is moved left or right so that it ends a fixed gap before the control, whatever
// the caption's length in the current language. Its top stays.
class QLabel;
class QWidget;

namespace platform::controls {

void PlaceLabelBefore(QLabel* label, const QWidget* control, int gapTwips);

}  // namespace platform::controls
