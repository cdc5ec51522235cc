#pragma once
// Text boxes that show no context menu: a right click in a hooked box does nothing, and
// neither the menu key nor Shift+F10 opens a menu there; left clicks, keys and everything
// else behave as in any text box. A window hooks its boxes when it loads and may unhook
// them when it unloads.
class QWidget;

namespace platform::controls {

void HookTextMenu(QWidget* textBox);
// Gives the box back the context-menu behaviour it had before it was hooked.
void UnhookTextMenu(QWidget* textBox);

}  // namespace platform::controls
