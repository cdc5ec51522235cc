#pragma once
// Enter in the program's dialogs, one rule for every window: on a push button that has the
// focus Enter presses it, as Space does; on any other control it moves the focus to the
// next control in tab order, as Tab does, and is swallowed. No button is a default button,
// so Enter typed in a box or a list never presses OK. A control that handles Enter itself
// (a box with its own Enter step, a list floating over a grid cell, a grid) takes the key
// before it reaches the rule. Message boxes are windows of their own and keep Enter on
// their default button.
#include <functional>

class QWidget;

namespace platform::controls {

// Installs the rule on `window`, which is then no dialog with a default button. With
// `onEnter`, an Enter that no control takes runs it instead of moving the focus (a box
// that closes on Enter); a focused push button is still pressed. A second call replaces `onEnter`.
void InstallEnterRule(QWidget& window, std::function<void()> onEnter = {});

}  // namespace platform::controls
