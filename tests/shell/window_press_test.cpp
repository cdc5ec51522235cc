// Every window of both programs ends a mouse press held on it when a modal window opens
// over it: the button held down is let go without a click, so nothing goes on behind the
// modal window or after it.
#include "config/ui_language.h"
#include "platform/controls/press_rule.h"
#include "shell_language_fixture.h"
#include "support/box_on_screen.h"
#include "support/mouse_on_screen.h"
#include "support/widget_fixture.h"
#include "support/window_catalogue.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::LinkFixture;
using testing_support::ToolRecords;

// The first push button of the shown window that the user can press where it is now (a
// window fitted to a small screen scrolls some of its buttons away).
QPushButton* FirstButton(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isEnabled() && window.childAt(button->mapTo(&window, button->rect().center())) == button)
            return button;
    return nullptr;
}

// Holds the left button down on a push button of the window (on the window itself when it
// has none, as the progress window) and opens a message box over it.
void ExpectAModalWindowEndsAPressOn(QWidget& window) {
    testing_support::ShowActive(window);
    QPushButton* button = FirstButton(window);
    QWidget& pressed = button ? *button : window;
    int clicks = 0;
    if (button)
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    testing_support::PressOnScreen(pressed, pressed.rect().center());
    ASSERT_TRUE(platform::controls::MouseButtonHeld());
    ASSERT_TRUE(!button || button->isDown());

    bool heldInBox = true;
    bool downInBox = true;
    testing_support::ShownPrompt box;
    box.text = QStringLiteral("A message.");
    testing_support::AnswerOnScreen(box, testing_support::BoxAnswer::EnterKey, [&] {
        heldInBox = platform::controls::MouseButtonHeld();
        downInBox = button && button->isDown();
        testing_support::ReleaseOnScreen(pressed, pressed.rect().center());  // the box takes it
    });

    EXPECT_FALSE(heldInBox);
    EXPECT_FALSE(downInBox);
    EXPECT_FALSE(button && button->isDown());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(window.isVisible());
}

class ProgramWindowPress : public ::testing::TestWithParam<testing_support::WindowCase> {};

TEST_P(ProgramWindowPress, AModalWindowEndsAPressHeldOnIt) {
    config::UiLanguage language = shell_test::ShippedLanguage(config::kLangEnglish);
    LinkFixture records;
    testing_support::GiveAcceptedOwnId(records);  // a press leaves the own ID box
    const std::unique_ptr<QWidget> window = GetParam().open(records, language);
    ExpectAModalWindowEndsAPressOn(*window);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ProgramWindowPress, ::testing::ValuesIn(testing_support::ProgramWindows()),
                         [](const auto& info) { return std::string(info.param.name); });

class ToolWindowPress : public ::testing::TestWithParam<testing_support::ToolWindowCase> {};

TEST_P(ToolWindowPress, AModalWindowEndsAPressHeldOnIt) {
    ToolRecords records;
    const std::unique_ptr<QWidget> window = GetParam().open(records, config::kLangEnglish);
    ExpectAModalWindowEndsAPressOn(*window);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ToolWindowPress, ::testing::ValuesIn(testing_support::ToolWindows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
