#pragma once
// The 2-tone editor over a new configuration in the shipped language files, with helpers
// to reach its controls by name and to type into its boxes and grid cells as a user does.
#include "config/app_state.h"
#include "config/defaults.h"
#include "platform/controls/grid_control.h"
#include "platform/text_codec.h"
#include "settings/Frm2Tone.h"
#include "shell/shell_language_fixture.h"
#include "support/recording_hooks.h"
#include "support/widget_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace two_tone_testing {

class TwoToneWindowTest : public ::testing::Test {
protected:
    TwoToneWindowTest() {
        config::SetConfigDefaults(state->CurConfig);
        state->SavedConfig = state->CurConfig;
    }

    std::unique_ptr<settings::Frm2Tone> open() {
        auto window = std::make_unique<settings::Frm2Tone>(*state, hooks, language, codec);
        testing_support::ShowActive(*window);
        return window;
    }

    template <class Control = QLineEdit>
    static Control* find(QWidget& window, const QString& name) {
        auto* control = window.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    static platform::controls::GridControl& grid(QWidget& window) {
        return *find<platform::controls::GridControl>(window, QStringLiteral("MSHFlexGrid1"));
    }

    // Clicks a cell of the call list.
    static void clickCell(QWidget& window, int row, int col) {
        platform::controls::GridControl& g = grid(window);
        g.scrollTo(g.model()->index(row - g.FixedRows(), col - g.FixedCols()));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(row, col).center());
    }

    // The open cell editor: Text1 or Text3, whichever is shown.
    static QLineEdit* openEditor(QWidget& window) {
        for (const char* name : {"Text1", "Text3"}) {
            auto* editor = find(window, QLatin1String(name));
            if (!editor->isHidden())
                return editor;
        }
        return nullptr;
    }

    // Replaces the open editor's text by typing, then presses Enter when asked.
    static void typeInCell(QWidget& window, const QString& text, bool enter = true) {
        QLineEdit* editor = openEditor(window);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        if (enter)
            QTest::keyClick(editor, Qt::Key_Return);
    }

    static void click(QWidget& window, const char* button) {
        QTest::mouseClick(find<QPushButton>(window, QLatin1String(button)), Qt::LeftButton);
    }

    const config::TwoToneSettings& stored() const { return state->CurConfig.Signal.TwoTone; }
    const config::TwoToneSettings& work() const { return state->SignalWork.TwoTone; }

    std::unique_ptr<config::AppState> state = std::make_unique<config::AppState>();
    testing_support::RecordingHooks hooks;
    config::UiLanguage language = shell_test::ShippedLanguage();
    platform::TextCodec codec;
};

}  // namespace two_tone_testing
