/*
 * Answers a real modal QMessageBox as a user would: a zero-delay timer, queued before exec, fires
 * inside the box's own event loop, runs the caller's step and then sends the key or click.
 */
#include "support/box_on_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace testing_support {

const char* BoxAnswerName(BoxAnswer how) {
    switch (how) {
    case BoxAnswer::EnterKey: return "Enter";
    case BoxAnswer::EscapeKey: return "Escape";
    case BoxAnswer::ClickOk: return "a click on OK";
    }
    return "";
}

void AnswerOnScreen(const ShownPrompt& prompt, BoxAnswer how, const std::function<void()>& whileShown) {
    QMessageBox box(QApplication::activeWindow());
    platform::SetUpMessageBox(box, prompt.text, prompt.title, platform::Buttons::Ok, prompt.icon, 1);
    QTimer::singleShot(0, &box, [&box, how, &whileShown] {
        if (whileShown)
            whileShown();
        switch (how) {
        case BoxAnswer::EnterKey: QTest::keyClick(&box, Qt::Key_Return); break;
        case BoxAnswer::EscapeKey: QTest::keyClick(&box, Qt::Key_Escape); break;
        // Clicks the first of the box's buttons, the one set up with Buttons::Ok.
        case BoxAnswer::ClickOk: QTest::mouseClick(box.buttons().value(0), Qt::LeftButton); break;
        }
    });
    box.exec();
}

}  // namespace testing_support
