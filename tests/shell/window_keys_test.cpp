// Enter in every window of both programs: on a list, a check box or an option button it
// moves the focus on as Tab does, and the window stays open with nothing chosen, ticked,
// pressed or stored. No window has a default button that Enter would press; Enter on the
// focused Cancel presses it. The wheel over a list, a spin box or a slider that does not
// have the focus changes nothing and takes no focus, so a user who scrolls a window over
// its settings stores nothing by it.
#include "config/ui_language.h"
#include "main_window_fixture.h"
#include "platform/controls/focus_rule.h"
#include "shell_language_fixture.h"
#include "support/wheel_event.h"
#include "support/window_catalogue.h"
#include "support/widget_fixture.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::LinkFixture;
using testing_support::ToolRecords;

// The controls whose Enter the window leaves to the rule, as the user reaches them.
std::vector<QWidget*> EnterTargets(QWidget& window) {
    std::vector<QWidget*> targets;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !platform::controls::IsInSight(*w) || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<QRadioButton*>(w))
            targets.push_back(w);
    }
    return targets;
}

QString StateOf(const QWidget* w) {
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return QString::number(list->currentIndex());
    return static_cast<const QAbstractButton*>(w)->isChecked() ? QStringLiteral("on")
                                                                : QStringLiteral("off");
}

// What went wrong with Enter in the loaded window, one line per fault.
std::vector<std::string> EnterFaultsOf(QWidget& window) {
    std::vector<std::string> faults;
    const auto fault = [&](const QWidget* w, const char* what) {
        faults.push_back(w->objectName().toStdString() + ": " + what);
    };
    int pressed = 0;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->window() != &window)
            continue;
        if (button->isDefault() || button->autoDefault())
            fault(button, "a button Enter would press");
        QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    }
    testing_support::ShowActive(window);
    auto* dialog = qobject_cast<QDialog*>(&window);
    for (QWidget* control : EnterTargets(window)) {
        if (!control->isVisible() || !control->isEnabled())
            continue;  // an earlier Enter changed the window
        control->setFocus(Qt::OtherFocusReason);
        if (!control->hasFocus()) {
            fault(control, "cannot take the focus");
            continue;
        }
        const QString before = StateOf(control);
        QTest::keyClick(control, Qt::Key_Return);
        if (!window.isVisible() || (dialog && dialog->result() != 0))
            fault(control, "Enter closed the window");
        if (control->hasFocus())
            fault(control, "Enter left the focus where it was");
        if (StateOf(control) != before)
            fault(control, "Enter changed the control");
        if (pressed > 0)
            fault(control, "Enter pressed a button");
        pressed = 0;
        if (!window.isVisible())
            break;
    }
    // Enter on the focused Cancel presses it, and the window closes unchanged.
    auto* cancel = window.findChild<QPushButton*>(QStringLiteral("CommandCancel"));
    if (cancel && window.isVisible() && cancel->isVisible()) {
        cancel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cancel, Qt::Key_Return);
        if (pressed != 1)
            fault(cancel, "Enter did not press the focused button");
        if (window.isVisible())
            fault(cancel, "Enter on Cancel left the window open");
    }
    window.hide();
    return faults;
}

std::vector<QWidget*> WheelTargets(QWidget& window) {
    std::vector<QWidget*> targets;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisible() || !w->isEnabled())
            continue;
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w)))
            targets.push_back(w);
    }
    return targets;
}

QString ValueOf(const QWidget* w) {
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return QString::number(list->currentIndex());
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    return QString::number(static_cast<const QAbstractSlider*>(w)->value());
}

// What the wheel did to controls without the focus, one line per fault. Each control is
// turned both ways, so one at the end of its range is tried too. A window without such
// controls has nothing to fault.
std::vector<std::string> WheelFaultsOf(QWidget& window) {
    std::vector<std::string> faults;
    testing_support::ShowActive(window);
    const std::vector<QWidget*> targets = WheelTargets(window);
    for (QWidget* control : targets) {
        if (QWidget* focus = window.focusWidget(); focus && (focus == control || control->isAncestorOf(focus)))
            focus->clearFocus();
        const QString before = ValueOf(control);
        for (int notches : {1, -1}) {
            testing_support::TurnWheel(*control, notches);
            const QString named = control->objectName();
            const std::string name = (named.isEmpty() ? QLatin1String(control->metaObject()->className()) : named).toStdString();
            if (ValueOf(control) != before)
                faults.push_back(name + ": the wheel changed it from " + before.toStdString());
            if (control->hasFocus())
                faults.push_back(name + ": the wheel gave it the focus");
        }
    }
    window.hide();
    return faults;
}

class ProgramWindowKeys
    : public ::testing::TestWithParam<std::tuple<testing_support::WindowCase, int16_t>> {};

TEST_P(ProgramWindowKeys, EnterMovesOnAndPressesOnlyTheFocusedButton) {
    const auto& [window, langIndex] = GetParam();
    config::UiLanguage language = shell_test::ShippedLanguage(langIndex);
    LinkFixture records;
    testing_support::GiveAcceptedOwnId(records);
    const std::unique_ptr<QWidget> loaded = window.open(records, language);
    EXPECT_THAT(EnterFaultsOf(*loaded), ::testing::IsEmpty());
}

TEST_P(ProgramWindowKeys, TheWheelChangesNothingWithoutTheFocus) {
    const auto& [window, langIndex] = GetParam();
    config::UiLanguage language = shell_test::ShippedLanguage(langIndex);
    LinkFixture records;
    const std::unique_ptr<QWidget> loaded = window.open(records, language);
    EXPECT_THAT(WheelFaultsOf(*loaded), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ProgramWindowKeys,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ProgramWindows()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

class ToolWindowKeys
    : public ::testing::TestWithParam<std::tuple<testing_support::ToolWindowCase, int16_t>> {};

TEST_P(ToolWindowKeys, EnterMovesOnAndPressesOnlyTheFocusedButton) {
    const auto& [window, langIndex] = GetParam();
    ToolRecords records;
    const std::unique_ptr<QWidget> loaded = window.open(records, langIndex);
    EXPECT_THAT(EnterFaultsOf(*loaded), ::testing::IsEmpty());
}

TEST_P(ToolWindowKeys, TheWheelChangesNothingWithoutTheFocus) {
    const auto& [window, langIndex] = GetParam();
    ToolRecords records;
    const std::unique_ptr<QWidget> loaded = window.open(records, langIndex);
    EXPECT_THAT(WheelFaultsOf(*loaded), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ToolWindowKeys,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ToolWindows()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

// The main window's band settings panel on a hyper page.
class MainWindowWheel : public shell_testing::MainWindowFixture {};

TEST_F(MainWindowWheel, TheBandPanelListsChangeNothingWithoutTheFocus) {
    openMainWindow();
    trigger("mnuEditCH_Hyper1");
    window->activateWindow();
    ASSERT_FALSE(WheelTargets(*window).empty());
    const config::RadioConfig before = state().CurConfig;
    EXPECT_THAT(WheelFaultsOf(*window), ::testing::IsEmpty());
    EXPECT_TRUE(state().CurConfig == before);
}

}  // namespace
