/*
 * Installs on a top-level window the fitting, focus, wheel, frame and press rules in one call.
 */
#include "platform/controls/window_rules.h"

#include "platform/controls/focus_rule.h"
#include "platform/controls/press_rule.h"
#include "platform/controls/wheel_rule.h"
#include "platform/controls/whole_frames.h"
#include "platform/controls/window_fit.h"

namespace platform::controls {

void ApplyWindowRules(QWidget& window) {
    // A window that already has a fitter does not get a second one.
    FitToScreen(window);
    InstallFocusRule(window);
    InstallWheelRule(window);
    InstallWholeFrames(window);
    InstallPressRule(window);
}

}  // namespace platform::controls
