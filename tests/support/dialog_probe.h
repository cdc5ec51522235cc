#pragma once
// Reading and driving a dialog's controls by their object names, as a user would.
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

inline QStringList ComboItems(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

inline void ClickButton(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Scripts the next modal window: item `item` of the list named `list` is selected, then
// OK is pressed.
inline void ScriptChoiceThenOk(ScriptedPrompts& prompts, const char* list, int item) {
    prompts.runWindow([=](QDialog& dialog) {
        auto* combo = dialog.findChild<QComboBox*>(QLatin1String(list));
        EXPECT_NE(combo, nullptr) << list;
        if (combo)
            combo->setCurrentIndex(item);
        ClickButton(dialog, "CommandOK");
        return dialog.result();
    });
}

}  // namespace testing_support
