#pragma once
// The mouse wheel in the program's windows, one rule for every window: a list, a spin box
// or a slider changes its value by the wheel only while it has the focus. Without the
// focus it leaves the wheel to the controls around it, as a label would: the scroll area
// it sits in scrolls, and where nothing scrolls the wheel does nothing. The wheel never
// gives such a control the focus. Scroll bars and grids keep their own wheel.
class QWidget;

namespace platform::controls {

// Puts `window` under the rule, for the controls it holds now and any added later.
void InstallWheelRule(QWidget& window);

}  // namespace platform::controls
