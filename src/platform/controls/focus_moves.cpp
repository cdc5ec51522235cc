#include "platform/controls/focus_moves.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform::controls {
namespace {

constexpr const char* kFilterName = "EnterMovesFocusFilter";

class EnterMovesFocusFilter : public QObject {
public:
    explicit EnterMovesFocusFilter(QObject* parent) : QObject(parent) {
        setObjectName(QLatin1String(kFilterName));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsEnterKey(key->key()) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        MoveFocusNext(static_cast<QWidget*>(watched));
        return true;
    }
};

class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void MoveFocusNext(QWidget* from) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &tab);
}

void EnterMovesFocus(QWidget* control) {
    // One filter per control, owned by it.
    if (!control->findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly))
        control->installEventFilter(new EnterMovesFocusFilter(control));
}

void OnLostFocus(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new LostFocusFilter(control, std::move(handler)));
}

}  // namespace platform::controls
