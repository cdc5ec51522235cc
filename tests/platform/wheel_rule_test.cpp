// The wheel changes a list, a spin box or a slider only when it has the focus; otherwise
// the window scrolls, or nothing happens where nothing scrolls.
#include "platform/controls/wheel_rule.h"

#include "support/wheel_event.h"
#include "support/widget_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using platform::controls::InstallWheelRule;
using testing_support::TurnWheel;

namespace {

// A dialog whose settings are taller than its scroll area, as a fitted window on a small
// screen: a box that holds the focus, then a list, a spin box and a slider.
struct ScrollingDialog {
    QDialog window;
    QScrollArea* area = new QScrollArea(&window);
    QWidget* content = new QWidget;
    QLineEdit* box = new QLineEdit(content);
    QComboBox* list = new QComboBox(content);
    QSpinBox* spin = new QSpinBox(content);
    QSlider* slider = new QSlider(Qt::Horizontal, content);

    ScrollingDialog() {
        auto* column = new QVBoxLayout(content);
        column->addWidget(box);
        for (QWidget* control : {static_cast<QWidget*>(list), static_cast<QWidget*>(spin),
                                 static_cast<QWidget*>(slider)})
            column->addWidget(control);
        column->addSpacing(1500);
        list->addItems({"Off", "1000Hz", "1450Hz", "1750Hz", "2100Hz"});
        spin->setRange(0, 9);
        spin->setValue(4);
        slider->setRange(0, 9);
        slider->setValue(4);
        area->setWidget(content);
        (new QVBoxLayout(&window))->addWidget(area);
        window.resize(300, 250);
    }
    QScrollBar* bar() const { return area->verticalScrollBar(); }
};

struct ValueControl {
    const char* name;
    std::function<QWidget*(ScrollingDialog&)> control;
    std::function<int(ScrollingDialog&)> value;
};

const ValueControl kValueControls[] = {
    {"list", [](ScrollingDialog& d) { return d.list; }, [](ScrollingDialog& d) { return d.list->currentIndex(); }},
    {"spin box", [](ScrollingDialog& d) { return d.spin; }, [](ScrollingDialog& d) { return d.spin->value(); }},
    {"slider", [](ScrollingDialog& d) { return d.slider; }, [](ScrollingDialog& d) { return d.slider->value(); }},
};

TEST(WheelRule, WithoutTheFocusTheWindowScrollsAndTheValueStays) {
    for (const ValueControl& c : kValueControls) {
        SCOPED_TRACE(c.name);
        ScrollingDialog d;
        InstallWheelRule(d.window);
        testing_support::ShowActive(d.window);
        d.box->setFocus();
        const int before = c.value(d);
        TurnWheel(*c.control(d), 5);
        EXPECT_EQ(c.value(d), before);
        EXPECT_TRUE(d.box->hasFocus()) << "the wheel took the focus";
        EXPECT_GT(d.bar()->value(), 0) << "the window did not scroll";
    }
}

TEST(WheelRule, WithTheFocusTheValueChangesAndTheWindowStays) {
    for (const ValueControl& c : kValueControls) {
        SCOPED_TRACE(c.name);
        ScrollingDialog d;
        InstallWheelRule(d.window);
        testing_support::ShowActive(d.window);
        c.control(d)->setFocus();
        const int before = c.value(d);
        TurnWheel(*c.control(d), 1);
        EXPECT_NE(c.value(d), before);
        EXPECT_EQ(d.bar()->value(), 0);
    }
}

// What the rule prevents: without it, Qt gives the list the focus and turns it.
TEST(WheelRule, AWindowWithoutTheRuleTurnsTheListUnderThePointer) {
    ScrollingDialog d;
    testing_support::ShowActive(d.window);
    d.box->setFocus();
    TurnWheel(*d.list, 2);
    EXPECT_EQ(d.list->currentIndex(), 2);
    EXPECT_TRUE(d.list->hasFocus());
}

// Where nothing scrolls the wheel does nothing; a scroll bar keeps its wheel, and a list
// added after the rule was installed follows it.
TEST(WheelRule, NothingScrollsScrollBarsScrollAndLaterListsFollow) {
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    auto* list = new QComboBox(&window);
    list->addItems({"4", "3", "2"});
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    bar->setRange(0, 100);
    for (QWidget* control : {static_cast<QWidget*>(box), static_cast<QWidget*>(list),
                             static_cast<QWidget*>(bar)})
        layout->addWidget(control);
    InstallWheelRule(window);
    testing_support::ShowActive(window);
    box->setFocus();

    TurnWheel(*list, 1);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_TRUE(window.isVisible());
    TurnWheel(*bar, 1);
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(box->hasFocus());

    auto* later = new QComboBox(&window);
    later->addItems({"Off", "On"});
    layout->addWidget(later);
    later->show();
    ASSERT_TRUE(testing_support::WaitFor([&] { return later->isVisible(); }));
    TurnWheel(*later, 1);
    EXPECT_EQ(later->currentIndex(), 0);
    EXPECT_TRUE(box->hasFocus());
}

}  // namespace
