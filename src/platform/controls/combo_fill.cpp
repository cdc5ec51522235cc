#include "platform/controls/combo_fill.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace platform::controls {

void FillCombo(QComboBox* list, const QStringList& items) {
    {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    AddComboItems(list, items);
}

void AddComboItems(QComboBox* list, const QStringList& items) {
    const QSignalBlocker quiet(list);
    const int selected = list->currentIndex();
    list->addItems(items);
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
