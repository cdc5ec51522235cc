#pragma once
// Focus as the program's windows use it: the focus moves on as Tab would move it (the
// Enter rule and the boxes filled one character each use it), and a box's leaving step
// runs when the user moves to another control.
#include <functional>

class QWidget;

namespace platform::controls {

// Moves the focus from `from` to the next control in its window's tab order, by the same
// Tab key press a user would make.
void MoveFocusNext(QWidget* from);

// Runs `handler` each time `control` loses the focus to another control of its window.
// Losing it because the window was deactivated or a pop-up opened (a message box shown
// by the handler itself among them) does not count, so a box that corrects its text on
// leaving does so once. The handler runs outside the focus change, which no message may
// interrupt: right after the event that moved the focus, or, when a mouse press took it,
// as the press arrives and before the control it was aimed at sees it.
void OnLostFocus(QWidget* control, std::function<void()> handler);

// As OnLostFocus, for a box that may refuse to be left: when `leave` returns false the
// box gets the focus back, and a mouse click that took the focus away ends there: the
// grid cell, list or button it was aimed at does nothing with it.
void OnLeave(QWidget* control, std::function<bool()> leave);

// True for the Return key and the keypad's Enter.
bool IsEnterKey(int key);

}  // namespace platform::controls
