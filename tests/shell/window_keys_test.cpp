// Enter in every window of both programs: on a list, a check box or an option button it
// moves the focus on as Tab does, and the window stays open with nothing chosen, ticked,
// pressed or stored. No window has a default button that Enter would press; Enter on the
// focused Cancel presses it.
#include "config/ui_language.h"
#include "shell_language_fixture.h"
#include "support/window_catalogue.h"
#include "support/widget_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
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
        if (w->window() != &window || !w->isVisible() || !w->isEnabled() ||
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

class ProgramWindowKeys
    : public ::testing::TestWithParam<std::tuple<testing_support::WindowCase, int16_t>> {};

TEST_P(ProgramWindowKeys, EnterMovesOnAndPressesNothing) {
    const auto& [window, langIndex] = GetParam();
    config::UiLanguage language = shell_test::ShippedLanguage(langIndex);
    LinkFixture records;
    // An own ID the 5-tone editor accepts, so no box refuses to be left.
    config::FiveToneSettings& fiveTone = records.state->CurConfig.Signal.FiveTone;
    fiveTone.OwnId.assign("12345", config::TextFill::SpaceFilled);
    fiveTone.OwnIdLength = 5;
    const std::unique_ptr<QWidget> loaded = window.open(records, language);
    EXPECT_THAT(EnterFaultsOf(*loaded), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ProgramWindowKeys,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ProgramWindows()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

class ToolWindowKeys
    : public ::testing::TestWithParam<std::tuple<testing_support::ToolWindowCase, int16_t>> {};

TEST_P(ToolWindowKeys, EnterMovesOnAndPressesNothing) {
    const auto& [window, langIndex] = GetParam();
    ToolRecords records;
    const std::unique_ptr<QWidget> loaded = window.open(records, langIndex);
    EXPECT_THAT(EnterFaultsOf(*loaded), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ToolWindowKeys,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ToolWindows()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

}  // namespace
