// A modal window ends every mouse press on the windows it blocks, as a release away from the
// pressed control would: a held scroll-bar arrow or trough stops repeating, a dragged thumb
// is let go, a repeating button stops and is not clicked; nothing goes on behind the modal
// window or after it.
#include "platform/controls/press_rule.h"
#include "platform/controls/window_rules.h"

#include "support/box_on_screen.h"
#include "support/event_wait.h"
#include "support/mouse_on_screen.h"
#include "support/widget_fixture.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using platform::controls::MouseButtonHeld;
using testing_support::BoxAnswer;
using testing_support::WaitFor;

namespace {

// A scroll bar that tells where its parts are.
class PartsBar : public QScrollBar {
public:
    PartsBar() : QScrollBar(Qt::Vertical) {
        setRange(0, 100000);  // long, so a held trough never reaches the pointer
        setPageStep(10);
    }
    QPoint centreOf(QStyle::SubControl part) const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this).center();
    }
};

// A window with controls that a held button keeps busy.
struct HeldControls {
    QWidget window;
    PartsBar* bar = new PartsBar;
    QPushButton* button = new QPushButton(QStringLiteral("Repeat"));
    int clicks = 0;

    explicit HeldControls(bool underRule) {
        auto* row = new QHBoxLayout(&window);
        row->addWidget(bar);
        row->addWidget(button);
        bar->setFixedHeight(300);
        button->setAutoRepeat(true);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        if (underRule)
            platform::controls::ApplyWindowRules(window);
        testing_support::ShowActive(window);
    }
};

struct Held {
    const char* name;
    std::function<QWidget*(HeldControls&)> control;
    std::function<QPoint(HeldControls&)> at;
    // What the press keeps changing while it lasts, and whether it lasts.
    std::function<int(HeldControls&)> value;
    std::function<bool(HeldControls&)> busy;
    // Whether the held press has shown it is repeating (the thumb only follows the pointer).
    std::function<bool(HeldControls&)> repeated;
};

std::vector<Held> HeldControlCases() {
    const auto bar = [](HeldControls& c) -> QWidget* { return c.bar; };
    const auto barValue = [](HeldControls& c) { return c.bar->value(); };
    const auto barRepeats = [](HeldControls& c) { return testing_support::SliderRepeats(*c.bar); };
    return {
        {"scroll-bar arrow", bar, [](HeldControls& c) { return c.bar->centreOf(QStyle::SC_ScrollBarAddLine); },
         barValue, barRepeats, [](HeldControls& c) { return c.bar->value() >= 2; }},
        {"scroll-bar trough", bar, [](HeldControls& c) { return c.bar->centreOf(QStyle::SC_ScrollBarAddPage); },
         barValue, barRepeats, [](HeldControls& c) { return c.bar->value() >= 2 * c.bar->pageStep(); }},
        {"scroll-bar thumb", bar, [](HeldControls& c) { return c.bar->centreOf(QStyle::SC_ScrollBarSlider); },
         barValue, [](HeldControls& c) { return c.bar->isSliderDown(); }, [](HeldControls&) { return true; }},
        {"repeating button", [](HeldControls& c) -> QWidget* { return c.button; },
         [](HeldControls& c) { return c.button->rect().center(); }, [](HeldControls& c) { return c.clicks; },
         [](HeldControls& c) { return c.button->isDown(); }, [](HeldControls& c) { return c.clicks >= 1; }},
    };
}

testing_support::ShownPrompt Box(const char* text) {
    testing_support::ShownPrompt box;
    box.text = QString::fromLatin1(text);
    return box;
}

// Holds the left button on the control until it has shown its press at work, then opens a
// message box over the window; the button is let go while the box is up, and that release
// goes to no control of the blocked window. `inBox` runs inside the box's loop.
void HoldThenOpenBox(HeldControls& c, const Held& held, BoxAnswer how, const std::function<void()>& inBox) {
    QWidget* control = held.control(c);
    const QPoint at = held.at(c);
    testing_support::PressOnScreen(*control, at);
    ASSERT_TRUE(held.busy(c));
    ASSERT_TRUE(WaitFor([&] { return held.repeated(c); }));
    testing_support::AnswerOnScreen(Box("Not a number."), how, [&] {
        inBox();
        testing_support::ReleaseOnScreen(*control, at);
        QCoreApplication::processEvents();
    });
}

}  // namespace

TEST(PressRule, AModalWindowEndsThePressHeldOnAControlOfTheWindowItBlocks) {
    for (const Held& held : HeldControlCases())
        for (const BoxAnswer how : {BoxAnswer::EnterKey, BoxAnswer::ClickOk}) {
            SCOPED_TRACE(std::string(held.name) + " / " + testing_support::BoxAnswerName(how));
            HeldControls c(true);
            int atBox = -1;
            bool busyInBox = true;
            bool heldInBox = true;
            HoldThenOpenBox(c, held, how, [&] {
                busyInBox = held.busy(c);
                heldInBox = MouseButtonHeld();
                atBox = held.value(c);
            });

            EXPECT_FALSE(busyInBox);
            EXPECT_FALSE(heldInBox);
            QCoreApplication::processEvents();
            EXPECT_FALSE(held.busy(c));
            EXPECT_EQ(held.value(c), atBox) << "a step after the box opened";
            EXPECT_FALSE(MouseButtonHeld());
        }
}

// The release that ends the press lands away from the control: a button is not clicked by it.
TEST(PressRule, TheEndedPressClicksNothing) {
    HeldControls c(true);
    c.button->setAutoRepeat(false);
    testing_support::PressOnScreen(*c.button, c.button->rect().center());
    ASSERT_TRUE(c.button->isDown());
    testing_support::AnswerOnScreen(Box("Stop."), BoxAnswer::EnterKey);
    QCoreApplication::processEvents();
    EXPECT_FALSE(c.button->isDown());
    EXPECT_EQ(c.clicks, 0);
}

// Without the rule the press outlives the box, which took its release, and no later release
// comes: the case the rule is for.
TEST(PressRule, WithoutTheRuleAHeldArrowRepeatsOnAfterTheBox) {
    HeldControls c(false);
    const Held arrow = HeldControlCases().front();
    HoldThenOpenBox(c, arrow, BoxAnswer::EnterKey, [] {});
    testing_support::ReleaseOnScreen(*c.bar, arrow.at(c));
    EXPECT_TRUE(arrow.busy(c));
    QTest::mouseRelease(c.bar, Qt::LeftButton, {}, arrow.at(c));  // straight to the bar
    EXPECT_FALSE(arrow.busy(c));
}
