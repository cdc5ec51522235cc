// Enter in a dialog moves the focus on, or presses the push button that has it; a window's
// own Enter step runs in place of the move.
#include "platform/controls/enter_rule.h"
#include "platform/controls/input_filter.h"
#include "support/widget_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace platform::controls;

namespace {

// A dialog as the program builds one: a list, a check box, an option button, a box, an OK
// button that Qt would make the default one and a Cancel button, in that tab order.
struct Dialog {
    QDialog window;
    QComboBox* list = new QComboBox(&window);
    QCheckBox* check = new QCheckBox("Busy lock", &window);
    QRadioButton* option = new QRadioButton("Wide", &window);
    QLineEdit* box = new QLineEdit(&window);
    QPushButton* ok = new QPushButton("OK", &window);
    QPushButton* cancel = new QPushButton("Cancel", &window);
    int chosen = 0;
    int pressed = 0;

    Dialog() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : controls())
            layout->addWidget(w);
        list->addItems({"OFF", "ON"});
        QObject::connect(list, &QComboBox::activated, [this] { ++chosen; });
        for (QPushButton* button : {ok, cancel})
            QObject::connect(button, &QPushButton::clicked, [this] { ++pressed; });
        QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
        QObject::connect(cancel, &QPushButton::clicked, &window, &QDialog::reject);
        ok->setDefault(true);
    }
    std::vector<QWidget*> controls() const { return {list, check, option, box, ok, cancel}; }
};

TEST(EnterRule, EveryControlPassesTheFocusOnUpToTheButtonItPresses) {
    Dialog d;
    InstallEnterRule(d.window);
    testing_support::ShowActive(d.window);
    d.list->setFocus();
    const std::vector<QWidget*> order = d.controls();
    for (std::size_t i = 0; order[i] != d.ok; ++i) {
        SCOPED_TRACE(order[i]->metaObject()->className());
        ASSERT_TRUE(order[i]->hasFocus());
        QTest::keyClick(order[i], i % 2 ? Qt::Key_Enter : Qt::Key_Return,
                        i % 2 ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(order[i + 1]->hasFocus());
    }
    EXPECT_TRUE(d.window.isVisible());
    EXPECT_EQ(d.chosen, 0);
    EXPECT_EQ(d.pressed, 0) << "Enter in the box pressed OK";
    EXPECT_FALSE(d.check->isChecked());
    EXPECT_FALSE(d.option->isChecked());
    EXPECT_FALSE(d.ok->isDefault());

    QTest::keyClick(d.ok, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(d.pressed, 1);
    EXPECT_EQ(d.window.result(), QDialog::Accepted);
}

TEST(EnterRule, EnterAndSpacePressTheFocusedButtonOnce) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        Dialog d;
        InstallEnterRule(d.window);
        testing_support::ShowActive(d.window);
        d.cancel->setFocus();
        // A held key repeats; the button is pressed once all the same.
        QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QTest::keyPress(d.cancel, key);
        QApplication::sendEvent(d.cancel, &held);
        QTest::keyRelease(d.cancel, key);
        EXPECT_EQ(d.pressed, 1);
        EXPECT_EQ(d.window.result(), QDialog::Rejected);
    }
}

// Qt makes a dialog's buttons default ones when they are added; Enter typed in the box
// then pressed the default one. A button added after the rule was installed is no default
// either.
TEST(EnterRule, ButtonsAddedLaterAreNoDefaultEither) {
    Dialog d;
    InstallEnterRule(d.window);
    auto* later = new QPushButton("Apply", &d.window);
    d.window.layout()->addWidget(later);
    later->setDefault(true);
    int applied = 0;
    QObject::connect(later, &QPushButton::clicked, [&] { ++applied; });
    testing_support::ShowActive(d.window);
    EXPECT_FALSE(later->isDefault());
    EXPECT_FALSE(later->autoDefault());
    d.box->setFocus();
    QTest::keyClick(d.box, Qt::Key_Return);
    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(d.ok->hasFocus());
    later->setFocus();
    QTest::keyClick(later, Qt::Key_Return);
    EXPECT_EQ(applied, 1);
}

// A box with its own Enter step keeps it, and a window that closes on Enter does so from
// any control but a push button, which Enter presses.
TEST(EnterRule, OwnEnterStepsRunInsteadOfTheMove) {
    Dialog d;
    int boxEnters = 0;
    InstallInputFilter(d.box, {.onEnter = [&] { ++boxEnters; }});
    int windowEnters = 0;
    InstallEnterRule(d.window);
    InstallEnterRule(d.window, [&] { ++windowEnters; });
    testing_support::ShowActive(d.window);
    d.box->setFocus();
    QTest::keyClick(d.box, Qt::Key_Return);
    EXPECT_EQ(boxEnters, 1);
    EXPECT_EQ(windowEnters, 0);
    EXPECT_TRUE(d.box->hasFocus());
    d.check->setFocus();
    QTest::keyClick(d.check, Qt::Key_Return);
    EXPECT_EQ(windowEnters, 1);
    EXPECT_TRUE(d.check->hasFocus());
    EXPECT_EQ(d.pressed, 0);
    d.cancel->setFocus();
    QTest::keyClick(d.cancel, Qt::Key_Return);
    EXPECT_EQ(windowEnters, 1);
    EXPECT_EQ(d.pressed, 1);
}

}  // namespace
