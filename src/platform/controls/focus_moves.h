#pragma once
// Enter as the program's windows use it: it moves the focus on, as Tab would.
class QWidget;

namespace platform::controls {

// Moves the focus from `from` to the next control in its window's tab order, by the same
// Tab key press a user would make.
void MoveFocusNext(QWidget* from);

// Makes Enter in `control` (a list, check box or button) move the focus on instead of
// choosing or pressing anything. The key is swallowed.
void EnterMovesFocus(QWidget* control);

// True for the Return key and the keypad's Enter.
bool IsEnterKey(int key);

}  // namespace platform::controls
