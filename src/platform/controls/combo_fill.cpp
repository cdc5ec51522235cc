/*
 * Fills, appends to and selects items in a QComboBox so that filling never selects an item or
 * sends a signal, while a selection made by the program can still run the activated handlers.
 * FillCombo compares the list with the new items through HoldsItems and clears and refills through
 * AddComboItems only when they differ. Both routines block the list's signals for their whole run.
 * SelectComboIndex emits activated and textActivated itself.
 */
#include "platform/controls/combo_fill.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace platform::controls {

namespace {

bool HoldsItems(const QComboBox* list, const QStringList& items) {
    if (list->count() != items.size())
        return false;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) != items.at(i))
            return false;
    return true;
}

}  // namespace

void FillCombo(QComboBox* list, const QStringList& items) {
    const QSignalBlocker quiet(list);
    if (HoldsItems(list, items)) {
        list->setCurrentIndex(-1);
        return;
    }
    list->clear();
    AddComboItems(list, items);
}

void AddComboItems(QComboBox* list, const QStringList& items) {
    const QSignalBlocker quiet(list);
    const int selected = list->currentIndex();
    list->addItems(items);
    // addItems on an empty list selects item 0, so restoring the earlier index keeps no selection
    // (-1) as -1.
    list->setCurrentIndex(selected);
}

void SelectComboIndex(QComboBox* list, int index) {
    if (index < 0 || index >= list->count()) {
        list->setCurrentIndex(-1);
        return;
    }
    list->setCurrentIndex(index);
    emit list->activated(index);
    emit list->textActivated(list->itemText(index));
}

}  // namespace platform::controls
