#pragma once
// The rules every window of both programs follows, installed by one call: it opens
// fitted to its screen and stays there when it grows (window_fit.h), only a control the
// user can see takes the focus (focus_rule.h), the wheel changes only the focused
// list, spin box or slider (wheel_rule.h), every framed box draws its border whole at
// any scale (whole_frames.h), and a modal window ends a mouse press held on it
// (press_rule.h). Dialogs get them through dialog_frame.h.
class QWidget;

namespace platform::controls {

// Installs the rules on the top-level `window`; a second call does nothing more.
void ApplyWindowRules(QWidget& window);

}  // namespace platform::controls
