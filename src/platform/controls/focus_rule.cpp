#include "platform/controls/focus_rule.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QRadioButton>
#include <QRegion>
#include <QScrollArea>
#include <QWidget>

namespace platform::controls {
namespace {

constexpr const char* kMarkName = "FocusRule";

// Marks a window the rule holds for, and remembers its control in sight that had the
// focus last.
class FocusRuleMark : public QObject {
public:
    explicit FocusRuleMark(QWidget& window) : QObject(&window) {
        setObjectName(QLatin1String(kMarkName));
    }
    QPointer<QWidget> lastInSight;
};

FocusRuleMark* MarkOf(const QWidget& window) {
    return static_cast<FocusRuleMark*>(
        window.findChild<QObject*>(QLatin1String(kMarkName), Qt::FindDirectChildrenOnly));
}

// The scroll area `content` scrolls in, when it is one's content.
const QScrollArea* ScrollAreaOf(const QWidget& content) {
    const QWidget* viewport = content.parentWidget();
    const auto* area = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == &content ? area : nullptr;
}

// Whether `widget` paints all of its rectangle, hiding what lies under it. Labels, frames,
// check boxes and option buttons paint only their text and lines; a control that takes
// the focus draws its box whole.
bool PaintsWhole(const QWidget& widget) {
    if (widget.autoFillBackground() || widget.testAttribute(Qt::WA_OpaquePaintEvent))
        return true;
    return widget.focusPolicy() != Qt::NoFocus && !qobject_cast<const QCheckBox*>(&widget) &&
           !qobject_cast<const QRadioButton*>(&widget);
}

bool IsShownChild(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && !widget->isWindow() && !widget->isHidden();
}

// What `widget` and its shown children hide of what lies under them, in the coordinates
// of `widget`'s parent.
QRegion CoverOf(const QWidget& widget) {
    if (PaintsWhole(widget))
        return QRegion(widget.geometry());
    QRegion cover;
    for (const QObject* child : widget.children())
        if (IsShownChild(child))
            cover += CoverOf(*static_cast<const QWidget*>(child));
    return cover.translated(widget.pos()) & widget.geometry();
}

// Whether Tab may stop on `widget` of `window` and the user can see it there. A control
// that hands its focus to another (a part of it) is reached through that one.
bool IsStop(const QWidget& widget, const QWidget& window) {
    if (&widget == &window || widget.window() != &window || widget.focusProxy() ||
        !widget.isVisibleTo(&window) || !widget.isEnabled() ||
        !(widget.focusPolicy() & Qt::TabFocus))
        return false;
    return IsInSight(widget);
}

// The first control after `from` (before it, going back) in its window's tab order that
// Tab may stop on and the user can see; none when no other one qualifies.
QWidget* NextInSight(QWidget& from, bool forward) {
    const QWidget& window = *from.window();
    for (QWidget* w = forward ? from.nextInFocusChain() : from.previousInFocusChain();
         w && w != &from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
        if (IsStop(*w, window))
            return w;
    return nullptr;
}

// Sits on the application, which alone sees every control of every window take the focus.
class FocusRule : public QObject {
public:
    FocusRule() : QObject(qApp) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn: break;
        case QEvent::FocusOut:
        case QEvent::FocusAboutToChange:
            // The control passed over never had the focus for itself: it has none to lose.
            return watched == passedOver_;
        default: return false;
        }
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control || control->isWindow() || control == passedOver_)
            return false;
        FocusRuleMark* mark = MarkOf(*control->window());
        if (!mark)
            return false;
        if (IsInSight(*control)) {
            mark->lastInSight = control;
            return false;
        }
        passOver(*control, static_cast<QFocusEvent*>(event)->reason(), mark->lastInSight);
        return true;
    }

private:
    // Moves the focus on from `control`, which has just been given it, before it takes it.
    void passOver(QWidget& control, Qt::FocusReason reason, QWidget* last) {
        QWidget* target = nullptr;
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            target = NextInSight(control, reason == Qt::TabFocusReason);
        else if (last && last != &control && IsStop(*last, *control.window()))
            target = last;
        else
            target = NextInSight(control, true);
        passedOver_ = &control;
        if (target)
            target->setFocus(reason);
        else
            control.clearFocus();
        passedOver_ = nullptr;
    }

    QPointer<QWidget> passedOver_;  // while the focus moves on from it
};

}  // namespace

bool IsInSight(const QWidget& control) {
    if (!control.isVisible())
        return false;
    const QWidget* window = control.window();
    QRegion seen(control.rect());
    const QWidget* node = &control;
    while (node != window) {
        const QWidget* parent = node->parentWidget();
        seen.translate(node->pos());
        // Siblings later in their parent's list are drawn over `node`.
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(node) + 1; i < siblings.size(); ++i)
            if (IsShownChild(siblings[i]))
                seen -= CoverOf(*static_cast<const QWidget*>(siblings[i]));
        if (seen.isEmpty())
            return false;
        // The user scrolls any part of a scroll area's content into view.
        if (const QScrollArea* area = ScrollAreaOf(*node))
            return IsInSight(*area);
        seen &= parent->rect();
        node = parent;
    }
    return !seen.isEmpty();
}

void InstallFocusRule(QWidget& window) {
    static QPointer<FocusRule> rule;
    if (!rule)
        rule = new FocusRule;
    if (!MarkOf(window))
        new FocusRuleMark(window);
}

}  // namespace platform::controls
