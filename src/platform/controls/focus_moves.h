#pragma once
// Focus as the program's windows use it: Enter moves the focus on, as Tab would, and a
// box's leaving step runs when the user moves to another control.
#include <functional>

class QWidget;

namespace platform::controls {

// Moves the focus from `from` to the next control in its window's tab order, by the same
// Tab key press a user would make.
void MoveFocusNext(QWidget* from);

// Makes Enter in `control` (a list, check box or button) move the focus on instead of
// choosing or pressing anything. The key is swallowed.
void EnterMovesFocus(QWidget* control);

// Runs `handler` each time `control` loses the focus to another control of its window.
// Losing it because the window was deactivated or a pop-up opened (a message box shown
// by the handler itself among them) does not count, so a box that corrects its text on
// leaving does so once.
void OnLostFocus(QWidget* control, std::function<void()> handler);

// True for the Return key and the keypad's Enter.
bool IsEnterKey(int key);

}  // namespace platform::controls
