#pragma once
// A mouse press on a window ends when a modal window blocks it, one rule for every window.
// The press's release goes to the modal window (or is dropped while the window is blocked),
// so the control that took the press never sees it: a held scroll-bar arrow would go on
// stepping behind the modal window and after it, a thumb or a header would go on following
// the pointer. When a modal window opens, the control a button is held on gets the release
// it would have got, away from the control, so that the press ends without a click.
class QWidget;

namespace platform::controls {

// Puts the top-level `window` under the rule; a second call does nothing more.
void InstallPressRule(QWidget& window);

// Whether a mouse button of the application is held down, as its mouse events tell; a
// press ended by the rule counts as released.
bool MouseButtonHeld();

}  // namespace platform::controls
