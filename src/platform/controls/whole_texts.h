#pragma once
// Controls wide enough for their texts in either language: a list laid out at the width
// its window was drawn with in one language may be too narrow for an item in the other.
class QComboBox;
class QWidget;

namespace platform::controls {

// The width a list needs to show its longest item whole, frame and arrow included.
int ListWidthForItems(const QComboBox& list);

// The right and bottom edges a control placed by position may grow to: up to the next
// control beside it to the right (below), hidden ones too, else its container's edge.
int FreeRightEdge(const QWidget& control);
int FreeBottomEdge(const QWidget& control);

// Shows the longest item of every list of `window` whole. A list in a layout is widened
// and the layout makes room for it; a list placed by position widens only into the free
// room beside it, up to its next control or its container's edge. The drop-down of a list
// that stays narrower shows its items whole. Applied when a window is shown
// (FitToScreen), after the lists are filled.
void WidenListsToItems(QWidget& window);

}  // namespace platform::controls
