#include "platform/controls/wheel_rule.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

namespace platform::controls {
namespace {

constexpr const char* kRuleProperty = "wheelRule";

// The controls whose value the wheel changes.
bool IsValueControl(const QObject* object) {
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object) ||
           (qobject_cast<const QAbstractSlider*>(object) && !qobject_cast<const QScrollBar*>(object));
}

bool UnderRule(const QWidget& control) {
    const QWidget* window = control.window();
    return window && window->property(kRuleProperty).toBool();
}

// Qt gives the focus to a control with wheel focus under the wheel before any filter sees
// the event; such a control would then take the turn as the focused one.
void KeepWheelFromFocus(QWidget& control) {
    if (control.focusPolicy() == Qt::WheelFocus)
        control.setFocusPolicy(Qt::StrongFocus);
}

// The focus of the control's window, which stays with it while another window is active;
// a spin box or an editable list has it in its own text box.
bool HasWindowFocus(const QWidget& control) {
    const QWidget* focus = control.window()->focusWidget();
    return focus && (focus == &control || control.isAncestorOf(focus));
}

// One filter for the whole application: a wheel event goes to the control under the
// pointer first and, when the control leaves it, up through its parents, so a filter on
// each window would not see it in time.
class WheelRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Wheel && type != QEvent::Show) || !watched->isWidgetType() ||
            !IsValueControl(watched))
            return false;
        auto* control = static_cast<QWidget*>(watched);
        if (!UnderRule(*control))
            return false;
        if (type == QEvent::Show) {
            KeepWheelFromFocus(*control);  // controls added after the rule was installed
            return false;
        }
        if (HasWindowFocus(*control))
            return false;
        // Left unaccepted, a wheel from the pointer goes on to the parents as it does past
        // any control that does not use it, up to the scroll area that scrolls.
        event->ignore();
        return true;
    }
};

}  // namespace

void InstallWheelRule(QWidget& window) {
    static QPointer<WheelRule> rule;
    if (!rule) {
        rule = new WheelRule(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(rule);
    }
    window.setProperty(kRuleProperty, true);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (IsValueControl(control))
            KeepWheelFromFocus(*control);
    }
}

}  // namespace platform::controls
