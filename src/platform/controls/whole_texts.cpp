#include "platform/controls/whole_texts.h"

#include "platform/controls/window_fit.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <vector>

namespace platform::controls {

int ListWidthForItems(const QComboBox& list) {
    const QFontMetrics metrics(list.font());
    int text = 0;
    for (int i = 0; i < list.count(); ++i)
        text = std::max(text, metrics.horizontalAdvance(list.itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    return list.style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), &list)
        .width();
}

namespace {

// A grid's floating editors take the size of their cell, whatever their items.
bool IsCellEditor(const QWidget& list, const QWidget& window) {
    for (const QWidget* up = list.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up) &&
            up->objectName() != QLatin1String(kWindowFitScrollAreaName))
            return true;
    return false;
}

// Whether one of its parent's layouts places the control.
bool IsLaidOut(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    if (!parent)
        return false;
    for (const QLayout* layout : parent->findChildren<QLayout*>())
        if (layout->indexOf(&control) >= 0)
            return true;
    return false;
}

// The places of the other controls in `control`'s container, hidden ones too: they show
// with their items.
std::vector<QRect> SiblingPlaces(const QWidget& control) {
    std::vector<QRect> places;
    for (const QWidget* sibling : control.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != &control && !sibling->isWindow())
            places.push_back(sibling->geometry());
    return places;
}

// The width the drop-down needs for its widest item, with its frame and the scroll bar
// it shows when it holds more items than it shows at once.
int DropDownWidthForItems(const QComboBox& list) {
    QAbstractItemView& view = *list.view();
    int width = view.sizeHintForColumn(list.modelColumn()) + 2 * view.frameWidth();
    if (list.count() > list.maxVisibleItems())
        width += view.verticalScrollBar()->sizeHint().width();
    return std::max(width, ListWidthForItems(list));
}

}  // namespace

int FreeRightEdge(const QWidget& control) {
    const QRect place = control.geometry();
    // The gap a designed row leaves between its controls.
    const int gap = std::max(2, control.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    int edge = control.parentWidget()->contentsRect().right() + 1;
    for (const QRect& other : SiblingPlaces(control))
        if (other.left() > place.right() && other.top() <= place.bottom() && other.bottom() >= place.top())
            edge = std::min(edge, other.left() - gap);
    return edge;
}

int FreeBottomEdge(const QWidget& control) {
    const QRect place = control.geometry();
    int edge = control.parentWidget()->contentsRect().bottom() + 1;
    for (const QRect& other : SiblingPlaces(control))
        if (other.top() > place.bottom() && other.left() <= place.right() && other.right() >= place.left())
            edge = std::min(edge, other.top());
    return edge;
}

void WidenListsToItems(QWidget& window) {
    bool widened = false;
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (list->window() != &window || IsCellEditor(*list, window))
            continue;
        const int needed = ListWidthForItems(*list);
        if (needed <= list->width())
            continue;
        // The drop-down shows every item whole, whatever room the box itself has.
        list->view()->setMinimumWidth(DropDownWidthForItems(*list));
        if (IsLaidOut(*list)) {
            // The layout makes the room.
            list->setMaximumWidth(std::max(list->maximumWidth(), needed));
            list->setMinimumWidth(needed);
            widened = true;
        } else {
            // A placed list grows only into the free room beside it.
            const int width = std::min(needed, FreeRightEdge(*list) - list->x());
            if (width > list->width())
                list->resize(width, list->height());
        }
    }
    // The layouts take the new widths before the window is fitted and drawn.
    if (widened)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace platform::controls
