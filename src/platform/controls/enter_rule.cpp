#include "platform/controls/enter_rule.h"

#include "platform/controls/focus_moves.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace platform::controls {
namespace {

constexpr const char* kRuleName = "EnterRule";

// Qt presses a dialog's default button on Enter typed anywhere in it, and an automatic
// default one whenever it has the focus; neither may be left: the rule presses the
// focused button itself.
void MakeNoButtonDefault(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->window() != &window)
            continue;  // a window of its own, a message box among them
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

// Sits on the window and sees every Enter that a control of the window let through: the
// key goes up from the focused control to its window when the control ignores it, as
// lists, check boxes, option buttons, boxes and buttons without a default do.
// A held Enter repeats the move but presses a button once, as a held Space does.
class EnterRule : public QObject {
public:
    explicit EnterRule(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QLatin1String(kRuleName));
        MakeNoButtonDefault(window);
        window.installEventFilter(this);
    }
    void setOnEnter(std::function<void()> onEnter) { onEnter_ = std::move(onEnter); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Show) {
            // Buttons added after the rule was installed.
            MakeNoButtonDefault(window_);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsEnterKey(key->key()) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        QWidget* focus = window_.focusWidget();
        if (auto* button = qobject_cast<QPushButton*>(focus); button && button->isVisible()) {
            if (!key->isAutoRepeat())
                button->click();
        } else if (onEnter_) {
            onEnter_();
        } else if (focus) {
            MoveFocusNext(focus);
        }
        return true;
    }

private:
    QWidget& window_;
    std::function<void()> onEnter_;
};

}  // namespace

void InstallEnterRule(QWidget& window, std::function<void()> onEnter) {
    auto* rule = static_cast<EnterRule*>(
        window.findChild<QObject*>(QLatin1String(kRuleName), Qt::FindDirectChildrenOnly));
    if (!rule)
        rule = new EnterRule(window);
    rule->setOnEnter(std::move(onEnter));
}

}  // namespace platform::controls
