#pragma once
// The mouse as the user's reaches the program: through the window system, so that a window
// a modal window blocks does not get it (QTest's widget events go straight to the widget).
#include <QAbstractSlider>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testing_support {

inline void MouseOnScreen(QTest::MouseAction action, QWidget& widget, QPoint at) {
    QWindow* window = widget.window()->windowHandle();
    QTest::mouseEvent(action, window, Qt::LeftButton, {}, window->mapFromGlobal(widget.mapToGlobal(at)));
}

// The left button pressed or released at `at` in `widget`.
inline void PressOnScreen(QWidget& widget, QPoint at) {
    MouseOnScreen(QTest::MousePress, widget, at);
}
inline void ReleaseOnScreen(QWidget& widget, QPoint at) {
    MouseOnScreen(QTest::MouseRelease, widget, at);
}

// Reaches the slider's protected repeatAction through a member pointer, which the derived
// class may name.
struct SliderAccess : QAbstractSlider {
    static constexpr auto repeatActionOf = &SliderAccess::repeatAction;
};

// Whether a slider or scroll bar repeats a step, as it does while its arrow or trough is held.
inline bool SliderRepeats(const QAbstractSlider& slider) {
    return (slider.*SliderAccess::repeatActionOf)() != QAbstractSlider::SliderNoAction;
}

}  // namespace testing_support
