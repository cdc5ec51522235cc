#include "platform/controls/whole_texts.h"

#include "platform/controls/window_fit.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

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

}  // namespace

void WidenListsToItems(QWidget& window) {
    bool widened = false;
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (list->window() != &window || IsCellEditor(*list, window))
            continue;
        const int needed = ListWidthForItems(*list);
        if (needed <= list->width())
            continue;
        list->setMaximumWidth(std::max(list->maximumWidth(), needed));
        list->setMinimumWidth(needed);
        widened = true;
    }
    // The layouts take the new widths before the window is fitted and drawn.
    if (widened)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace platform::controls
