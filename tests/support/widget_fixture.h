#pragma once
// Shows a window and makes it the active one, for widget tests that need the focus and
// key delivery of a real window.
#include "support/event_wait.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kStateDeadlineMs));
}

}  // namespace testing_support
