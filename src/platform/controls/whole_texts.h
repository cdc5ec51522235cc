#pragma once
// Controls wide enough for their texts in either language: a list laid out at the width
// its window was drawn with in one language may be too narrow for an item in the other.
class QComboBox;
class QWidget;

namespace platform::controls {

// The width a list needs to show its longest item whole, frame and arrow included.
int ListWidthForItems(const QComboBox& list);

// Widens every list of `window` that is narrower than its longest item; the window's
// layouts then make room for it. Applied when a window is shown (FitToScreen), after the
// lists are filled.
void WidenListsToItems(QWidget& window);

}  // namespace platform::controls
