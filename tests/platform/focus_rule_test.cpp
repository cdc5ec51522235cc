// The focus goes only to controls the user can see: Tab and Shift+Tab pass over a control
// outside the window or under another one, the program's or an access key's focus on one
// is handed back, and what the window shows later counts as it stands then.
#include "platform/controls/focus_moves.h"
#include "platform/controls/focus_rule.h"
#include "support/widget_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace platform::controls;

namespace {

QLineEdit* Box(QWidget* parent, const char* name, QRect place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    return box;
}

// A window of 300 x 200 whose boxes, in tab order, lie: in it; beyond its right edge;
// under a list drawn over them; under a label, which hides nothing; in a scroll area's
// content below what the area shows; and in that content's far corner.
struct Window {
    QWidget window;
    QLineEdit* first = Box(&window, "first", {10, 10, 100, 25});
    QLineEdit* outside = Box(&window, "outside", {320, 10, 100, 25});
    QLineEdit* covered = Box(&window, "covered", {10, 50, 100, 25});
    QLineEdit* underLabel = Box(&window, "underLabel", {150, 50, 100, 25});
    QScrollArea* area = new QScrollArea(&window);
    QWidget* content = new QWidget;
    QLineEdit* scrolled = Box(content, "scrolled", {10, 300, 100, 25});
    QLineEdit* beyondContent = Box(content, "beyondContent", {10, 500, 100, 25});
    QComboBox* cover = new QComboBox(&window);
    QLabel* label = new QLabel(QStringLiteral("a label drawn over a box"), &window);

    Window() {
        window.setFixedSize(300, 200);
        area->setGeometry(10, 90, 280, 100);
        content->resize(250, 400);
        area->setWidget(content);
        cover->setObjectName(QStringLiteral("cover"));
        cover->setGeometry(5, 45, 120, 35);
        label->setGeometry(140, 45, 150, 35);
        area->setFocusPolicy(Qt::NoFocus);
        const std::vector<QWidget*> order{first,    outside,       covered, underLabel,
                                          scrolled, beyondContent, cover};
        for (std::size_t i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
        InstallFocusRule(window);
        testing_support::ShowActive(window);
    }

    // The controls the focus stops on as Tab (or Shift+Tab) goes round once from `first`.
    std::vector<QWidget*> walk(bool forward) {
        first->setFocus();
        std::vector<QWidget*> stops{first};
        for (int i = 0; i < 20; ++i) {
            if (forward)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            if (QApplication::focusWidget() == first)
                break;
            stops.push_back(QApplication::focusWidget());
        }
        return stops;
    }
};

TEST(FocusRule, TabAndShiftTabPassOverControlsOutOfSight) {
    Window w;
    EXPECT_EQ(w.walk(true), (std::vector<QWidget*>{w.first, w.underLabel, w.scrolled, w.cover}));
    EXPECT_EQ(w.walk(false), (std::vector<QWidget*>{w.first, w.cover, w.scrolled, w.underLabel}));
    // The focus moves on as Tab would for the program's own step too (the Enter rule).
    w.first->setFocus();
    MoveFocusNext(w.first);
    EXPECT_TRUE(w.underLabel->hasFocus());
}

TEST(FocusRule, AControlGivenTheFocusOutOfSightHandsItBack) {
    Window w;
    int left = 0;
    OnLostFocus(w.outside, [&left] { ++left; });
    w.underLabel->setFocus();
    w.outside->setFocus(Qt::ShortcutFocusReason);
    EXPECT_TRUE(w.underLabel->hasFocus());
    w.covered->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(w.underLabel->hasFocus());
    // The control passed over never had the focus, so it has none to lose.
    w.first->setFocus();
    QTest::keyClick(w.first, Qt::Key_Tab);
    EXPECT_TRUE(w.underLabel->hasFocus());
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(w.outside->hasFocus());
}

TEST(FocusRule, WhatTheWindowShowsLaterCountsAsItStandsThen) {
    Window w;
    w.outside->move(150, 10);
    w.cover->hide();
    w.underLabel->move(150, 250);
    EXPECT_EQ(w.walk(true), (std::vector<QWidget*>{w.first, w.outside, w.covered, w.scrolled}));
}

TEST(FocusRule, WithNoOtherControlInSightTheFocusStaysOrIsDropped) {
    Window w;
    w.underLabel->hide();
    w.area->hide();
    w.covered->move(10, 300);
    w.cover->move(5, 300);
    EXPECT_EQ(w.walk(true), (std::vector<QWidget*>{w.first}));
    EXPECT_EQ(w.walk(false), (std::vector<QWidget*>{w.first}));
    w.first->hide();
    w.outside->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST(FocusRule, InSightTakesTheScrollAreaAndWhatIsDrawnOverIntoAccount) {
    Window w;
    struct Case {
        const QWidget* control;
        bool inSight;
    };
    for (const Case& c : {Case{w.first, true}, Case{w.outside, false}, Case{w.covered, false},
                          Case{w.underLabel, true}, Case{w.scrolled, true},
                          Case{w.beyondContent, false}, Case{w.cover, true}}) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(IsInSight(*c.control), c.inSight);
    }
    w.area->move(10, 300);  // the scroll area itself out of the window
    EXPECT_FALSE(IsInSight(*w.scrolled));
}

}  // namespace
