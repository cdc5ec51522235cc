#pragma once
// Pop-up menus in widget tests. The offscreen platform makes every window it shows, a
// pop-up included, the focus window through a queued event. A pop-up closed before that
// event is handled leaves it behind; handled later, it makes the closed pop-up the active
// window and takes the activation from the test's window, so each focus check after it
// fails, on a loaded machine more often than on an idle one. These helpers close a pop-up
// only once it has become the focus window, and wait until the test's window is active
// again.
#include "support/event_wait.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace testing_support {

// True once the platform has made `popup` the focus window.
inline bool PopupSettled(const QWidget* popup) {
    return popup->windowHandle() && QGuiApplication::focusWindow() == popup->windowHandle();
}

// The pop-up menu that is open, once it has settled; nullptr when none is open.
inline QMenu* OpenPopupMenu() {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return nullptr;
    EXPECT_TRUE(WaitFor([popup] { return PopupSettled(popup); }, kStateDeadlineMs))
        << "the pop-up never became the focus window";
    return qobject_cast<QMenu*>(popup);
}

// Closes open pop-ups from the top down, each once it has settled. A pop-up below one
// that settled has settled too: the platform's events arrive in the order they were sent.
class PopupCloser {
public:
    // Closes the top pop-up if it has settled; true when it closed one.
    bool closeTop() {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup || !(closed_ > 0 || PopupSettled(popup)))
            return false;
        popup->close();
        ++closed_;
        return true;
    }
    int closed() const { return closed_; }

private:
    int closed_ = 0;
};

// Gives `window` the activation back after pop-ups closed, as the desktop does.
inline void ReactivateAfterPopups(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(WaitFor(
        [&window] {
            return QApplication::activeWindow() == &window && window.windowHandle() &&
                   window.windowHandle()->isActive();
        },
        kStateDeadlineMs))
        << "the window did not get the activation back";
}

// Runs `open`, which may show pop-ups, with or without an event loop of their own; closes
// each once it has settled, then waits until `window` is the active window again. Returns
// how many pop-ups were open.
inline int ClosePopupsOpenedBy(QWidget& window, const std::function<void()>& open) {
    PopupCloser closer;
    QTimer watchdog;  // for a menu that runs a loop of its own
    QObject::connect(&watchdog, &QTimer::timeout, [&closer] { closer.closeTop(); });
    watchdog.start(1);
    open();
    watchdog.stop();
    EXPECT_TRUE(WaitFor(
        [&closer] {
            closer.closeTop();
            return QApplication::activePopupWidget() == nullptr;
        },
        kStateDeadlineMs))
        << "a pop-up never became the focus window";
    if (closer.closed() > 0)
        ReactivateAfterPopups(window);
    return closer.closed();
}

// Closes the pop-ups that are open (see ClosePopupsOpenedBy).
inline int ClosePopups(QWidget& window) {
    return ClosePopupsOpenedBy(window, [] {});
}

// Right-clicks `box` and presses the menu key over it; true when a pop-up menu opened.
// Any menu that opens is closed again, and the box's window is active afterwards.
inline bool RightClickOpensMenu(QWidget* box) {
    int opened = ClosePopupsOpenedBy(*box->window(), [box] {
        QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    });
    opened += ClosePopupsOpenedBy(*box->window(), [box] {
        QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &byKey);
    });
    return opened > 0;
}

}  // namespace testing_support
