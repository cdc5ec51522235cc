// The wheel in every window of both programs: over a list, a spin box or a slider that
// does not have the focus it changes nothing and takes no focus, so a user who scrolls a
// window over its settings stores nothing by it.
#include "config/ui_language.h"
#include "main_window_fixture.h"
#include "shell_language_fixture.h"
#include "support/wheel_event.h"
#include "support/widget_fixture.h"
#include "support/window_catalogue.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScrollBar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::LinkFixture;
using testing_support::ToolRecords;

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

class ProgramWindowWheel
    : public ::testing::TestWithParam<std::tuple<testing_support::WindowCase, int16_t>> {};

TEST_P(ProgramWindowWheel, ChangesNothingWithoutTheFocus) {
    const auto& [window, langIndex] = GetParam();
    config::UiLanguage language = shell_test::ShippedLanguage(langIndex);
    LinkFixture records;
    const std::unique_ptr<QWidget> loaded = window.open(records, language);
    EXPECT_THAT(WheelFaultsOf(*loaded), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ProgramWindowWheel,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ProgramWindows()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

class ToolWindowWheel
    : public ::testing::TestWithParam<std::tuple<testing_support::ToolWindowCase, int16_t>> {};

TEST_P(ToolWindowWheel, ChangesNothingWithoutTheFocus) {
    const auto& [window, langIndex] = GetParam();
    ToolRecords records;
    const std::unique_ptr<QWidget> loaded = window.open(records, langIndex);
    EXPECT_THAT(WheelFaultsOf(*loaded), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ToolWindowWheel,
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
