#pragma once
// The focus goes only to a control the user can see, one rule for every window. Qt already
// passes over hidden and disabled controls; the rule also passes over a shown one that
// lies outside its window (or outside the content of the scroll area it scrolls in) or
// under a control drawn over it. Tab and Shift+Tab move on past such a control in their
// direction; given the focus any other way (an access key, a click, the program) it
// hands the focus back to the control in sight that had it last, or, with none, to the
// next one in sight. With no control in sight the window keeps no focused control.
// The control keeps its place and value: a window may keep a control out of sight on
// purpose, for what it holds.

class QWidget;

namespace platform::controls {

// Installs the rule on the top-level `window`; a second call does nothing. It holds for
// whatever the window shows later, and wherever its controls move.
void InstallFocusRule(QWidget& window);

// Whether the user can see `control` where it lies: shown, with some of it inside its
// window (or inside the content of the scroll area it scrolls in, which the user scrolls
// into view) and not wholly under controls drawn over it.
bool IsInSight(const QWidget& control);

}  // namespace platform::controls
