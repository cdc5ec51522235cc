// A refused receive frequency of the channel grid on a real message box, answered as the
// user answers it: one message for each thing the user did, never while a button is held
// and never from inside a resize or scroll; a modal window ends a press held on the grid;
// and once the message is answered the editor is over its cell in view, with the focus and
// its text selected, whatever refused it.
#include "config/message_tables.h"
#include "grid_editor_fixture.h"
#include "platform/controls/press_rule.h"
#include "support/box_on_screen.h"
#include "support/event_wait.h"
#include "support/grid_leaving.h"
#include "support/mouse_on_screen.h"
#include "support/wheel_event.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <functional>

namespace {

namespace GridColumn = config::GridColumn;

constexpr int kRxNotNumberKey = 1302;

// A refused receive frequency on a real message box, answered as the user answers it.
class RefusalOnScreenTest : public shell_testing::GridEditorFixture {
protected:
    void SetUp() override {
        GridEditorFixture::SetUp();
        prompts.showMessageBoxes([this](const testing_support::ShownPrompt& prompt) {
            heldAtMessage |= platform::controls::MouseButtonHeld();
            testing_support::AnswerOnScreen(prompt, answer, whileShown);
        });
    }

public:  // for the tables of cases below
    using GridEditorFixture::trigger;
    using GridEditorFixture::window;

    // Opens the receive-frequency editor of `row` and types a text that is no number.
    QLineEdit* typeRefused(int row) {
        auto* text = qobject_cast<QLineEdit*>(openCell(row, GridColumn::RxFreq));
        EXPECT_EQ(text, editors().TextFreRx);
        if (text)
            QTest::keyClicks(text, QStringLiteral("1.2.3"));
        return text;
    }
    int topRow() { return grid().verticalHeader()->logicalIndexAt(0) + grid().FixedRows(); }
    int lastRowInView() { return testing_support::LastRowInView(grid(), GridColumn::RxFreq); }
    std::size_t messages() const { return prompts.messageTexts().size(); }
    QPoint downArrow() { return testing_support::DownArrow(grid()); }
    // Shrinks the window to half its height and waits for the grid to follow.
    void halveWindow() {
        const int viewport = grid().viewport()->height();
        window->resize(window->width(), window->height() / 2);
        ASSERT_TRUE(testing_support::WaitFor([&] { return grid().viewport()->height() < viewport; }));
    }
    // The refused editor, open over its cell in view with the text selected, and that cell
    // the current one; nothing stored.
    void expectRefusedOver(QLineEdit* text, int row) {
        EXPECT_FALSE(text->isHidden());
        EXPECT_EQ(text->geometry(), grid().CellRect(row, GridColumn::RxFreq));
        EXPECT_TRUE(cellInView(row, GridColumn::RxFreq));
        // The window's focus: the box had it while the message was up, the window gets it
        // back once it is active again.
        EXPECT_EQ(window->focusWidget(), text);
        EXPECT_EQ(text->selectedText(), QStringLiteral("1.2.3"));
        EXPECT_EQ(grid().Row(), row);
        EXPECT_EQ(grid().Col(), GridColumn::RxFreq);
    }

    testing_support::BoxAnswer answer = testing_support::BoxAnswer::EnterKey;
    // What the user does while the message is up, before answering it.
    std::function<void()> whileShown;
    bool heldAtMessage = false;
};

constexpr testing_support::BoxAnswer kAnswers[] = {testing_support::BoxAnswer::EnterKey,
                                                   testing_support::BoxAnswer::EscapeKey,
                                                   testing_support::BoxAnswer::ClickOk};

// The user's own case: resizes that hide the refused cell, each message answered. The
// message comes after the resize, never inside it; the program runs on, nothing is stored.
TEST_F(RefusalOnScreenTest, ResizesThatHideARefusedCellEachShowTheMessageOnce) {
    const QSize size = window->size();
    const int row = lastRowInView();
    QLineEdit* text = typeRefused(row);
    ASSERT_NE(text, nullptr);
    for (const testing_support::BoxAnswer how : kAnswers) {
        SCOPED_TRACE(testing_support::BoxAnswerName(how));
        answer = how;
        const std::size_t before = messages();
        halveWindow();
        ASSERT_FALSE(cellInView(row, GridColumn::RxFreq));
        ASSERT_TRUE(testing_support::WaitFor([&] { return messages() > before; }));
        testing_support::RunStepsAfterEvent();
        EXPECT_EQ(messages(), before + 1);
        expectRefusedOver(text, row);

        window->resize(size);
        ASSERT_TRUE(testing_support::WaitFor([&] { return window->size() == size; }));
        grid().verticalScrollBar()->setValue(0);
        testing_support::RunStepsAfterEvent();
        EXPECT_EQ(messages(), before + 1);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(find(row), -1);
    EXPECT_EQ(stored(row, GridColumn::RxFreq), QString());
}

struct UserMove {
    const char* name;
    // The row to edit.
    std::function<int(RefusalOnScreenTest&)> row;
    // What the user does, followed by what the event loop runs before the next event.
    std::function<void(RefusalOnScreenTest&)> run;
};

std::vector<UserMove> UserMoves() {
    const auto top = [](RefusalOnScreenTest& t) { return t.topRow(); };
    const auto clickArrow = [](RefusalOnScreenTest& t, int times) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(t.grid().verticalScrollBar(), Qt::LeftButton, {}, t.downArrow());
        testing_support::RunStepsAfterEvent();
    };
    return {
        {"Page Down", [](RefusalOnScreenTest&) { return 7; },
         [](RefusalOnScreenTest& t) {
             QTest::keyClick(t.editors().TextFreRx, Qt::Key_PageDown);
             testing_support::RunStepsAfterEvent();
         }},
        {"wheel", top,
         [](RefusalOnScreenTest& t) {
             for (int i = 0; i < 40 && t.messages() == 0; ++i) {
                 testing_support::TurnWheel(*t.grid().viewport(), 1);
                 testing_support::RunStepsAfterEvent();
             }
         }},
        {"a scroll-bar click", top, [clickArrow](RefusalOnScreenTest& t) { clickArrow(t, 1); }},
        {"15 quick scroll-bar clicks", top, [clickArrow](RefusalOnScreenTest& t) { clickArrow(t, 15); }},
        {"a held scroll-bar arrow", top,
         [](RefusalOnScreenTest& t) {
             QScrollBar* bar = t.grid().verticalScrollBar();
             QTest::mousePress(bar, Qt::LeftButton, {}, t.downArrow());
             for (int i = 0; i < 5; ++i) {  // the bar repeating its step while held
                 bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                 testing_support::RunStepsAfterEvent();
             }
             QTest::mouseRelease(bar, Qt::LeftButton, {}, t.downArrow());
             testing_support::RunStepsAfterEvent();
         }},
        {"resize", [](RefusalOnScreenTest& t) { return t.lastRowInView(); },
         [](RefusalOnScreenTest& t) {
             t.halveWindow();
             testing_support::WaitFor([&] { return t.messages() > 0; });
         }},
    };
}

// A refused value shows its message once for each thing the user did, whatever the input
// device and however the message is answered; the message never comes while a mouse button
// is held, nothing scrolls on by itself after it, and the current cell and the editor are
// on the same cell, in view.
TEST_F(RefusalOnScreenTest, ARefusalIsSaidOnceForEachThingTheUserDid) {
    for (const UserMove& move : UserMoves())
        for (const testing_support::BoxAnswer how : kAnswers) {
            SCOPED_TRACE(std::string(move.name) + " / " + testing_support::BoxAnswerName(how));
            start();
            answer = how;
            heldAtMessage = false;
            const int row = move.row(*this);
            const QString before = grid().TextMatrix(row, GridColumn::RxFreq);
            QLineEdit* text = typeRefused(row);
            ASSERT_NE(text, nullptr);

            move.run(*this);

            EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{config::Lang(state().Language, kRxNotNumberKey)});
            EXPECT_FALSE(heldAtMessage);
            const int scrolled = grid().verticalScrollBar()->value();
            testing_support::RunStepsAfterEvent();
            QCoreApplication::processEvents();
            EXPECT_EQ(messages(), 1u);
            EXPECT_EQ(grid().verticalScrollBar()->value(), scrolled);
            expectRefusedOver(text, row);
            EXPECT_EQ(stored(row, GridColumn::RxFreq), before);
        }
}

// Where the user holds the left button on the grid's vertical scroll bar.
struct HeldPart {
    const char* name;
    std::function<QPoint(RefusalOnScreenTest&)> at;
};

// What opens the refusal message while the button is held.
struct Opener {
    const char* name;
    std::function<void(RefusalOnScreenTest&)> run;
};

const HeldPart kHeldParts[] = {
    {"the down arrow", [](RefusalOnScreenTest& t) { return t.downArrow(); }},
    {"the trough below the thumb",
     [](RefusalOnScreenTest& t) {
         const QScrollBar* bar = t.grid().verticalScrollBar();
         return QPoint(bar->width() / 2, bar->height() * 3 / 4);
     }},
};

const Opener kOpeners[] = {
    {"Enter", [](RefusalOnScreenTest& t) { QTest::keyClick(t.editors().TextFreRx, Qt::Key_Return); }},
    {"Ctrl+S", [](RefusalOnScreenTest& t) { QTest::keyClick(t.window.get(), Qt::Key_S, Qt::ControlModifier); }},
    {"closing the window", [](RefusalOnScreenTest& t) { t.window->close(); }},
};

// The user's case: the left button held on the scroll bar, the grid stepping away from the
// refused cell, and the message opened by a key or by closing the window. The box ends the
// press, whose release it takes: the bar stops when the box opens, nothing moves after the
// answer, the editor is back over its cell, and a later click brings no message.
TEST_F(RefusalOnScreenTest, AMessageEndsAPressHeldOnTheScrollBar) {
    for (const HeldPart& part : kHeldParts)
        for (const Opener& opener : kOpeners)
            for (const testing_support::BoxAnswer how :
                 {testing_support::BoxAnswer::EnterKey, testing_support::BoxAnswer::ClickOk}) {
                SCOPED_TRACE(std::string(part.name) + " / " + opener.name + " / " +
                             testing_support::BoxAnswerName(how));
                start();
                answer = how;
                const int row = topRow();
                const QString before = grid().TextMatrix(row, GridColumn::RxFreq);
                QLineEdit* text = typeRefused(row);
                ASSERT_NE(text, nullptr);
                QScrollBar* bar = grid().verticalScrollBar();
                const QPoint at = part.at(*this);
                bool repeatsInBox = true;
                int atBox = -1;
                int afterRelease = -2;
                whileShown = [&] {
                    repeatsInBox = testing_support::SliderRepeats(*bar);
                    atBox = bar->value();
                    testing_support::ReleaseOnScreen(*bar, at);  // the user lets go: the box takes it
                    QCoreApplication::processEvents();
                    afterRelease = bar->value();
                };

                testing_support::PressOnScreen(*bar, at);
                ASSERT_TRUE(testing_support::WaitFor(
                    [&] { return !cellInView(row, GridColumn::RxFreq) && testing_support::SliderRepeats(*bar); }));
                opener.run(*this);
                whileShown = {};
                testing_support::RunStepsAfterEvent();
                QCoreApplication::processEvents();

                EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{config::Lang(state().Language, kRxNotNumberKey)});
                EXPECT_FALSE(repeatsInBox) << "the bar repeats behind the box";
                EXPECT_EQ(afterRelease, atBox) << "a step after the box opened";
                EXPECT_FALSE(testing_support::SliderRepeats(*bar));
                EXPECT_FALSE(platform::controls::MouseButtonHeld());
                expectRefusedOver(text, row);
                EXPECT_TRUE(window->isVisible());

                const int settled = bar->value();
                QStatusBar* status = window->statusBar();
                testing_support::PressOnScreen(*status, status->rect().center());
                testing_support::ReleaseOnScreen(*status, status->rect().center());
                testing_support::RunStepsAfterEvent();
                QCoreApplication::processEvents();
                EXPECT_EQ(messages(), 1u) << "a later click brought the message back";
                EXPECT_EQ(bar->value(), settled);
                EXPECT_EQ(stored(row, GridColumn::RxFreq), before);
            }
}

// A command and a resize that hides the refused cell, arriving in one turn of the event
// loop: the resize handled first and the command before the commit it asked for, or the
// command first and the resize handled while its message is up.
struct Together {
    const char* name;
    bool resizeFirst;
    std::function<void(RefusalOnScreenTest&)> command;
};

// Runs `then` once `widget` has been resized, from the event loop right after that resize,
// before anything the resize asked to run after it.
class AfterResize : public QObject {
public:
    AfterResize(QWidget& widget, std::function<void()> then) : QObject(&widget), then_(std::move(then)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

std::vector<Together> CommandsWithAResize() {
    const auto close = [](RefusalOnScreenTest& t) { t.window->close(); };
    const auto save = [](RefusalOnScreenTest& t) { t.trigger("mnuFileSave"); };
    return {{"resize, then close", true, close},
            {"close, then resize", false, close},
            {"resize, then Save", true, save},
            {"Save, then resize", false, save}};
}

// Whatever refused the value, the editor is over its cell in view with the focus and its
// text selected once the one message is answered; Escape then closes it without storing,
// and Save saves.
TEST_F(RefusalOnScreenTest, ARefusedEditorIsBackInViewAfterACommandAndAResizeInOneTurn) {
    for (const Together& together : CommandsWithAResize())
        for (const testing_support::BoxAnswer how : kAnswers) {
            SCOPED_TRACE(std::string(together.name) + " / " + testing_support::BoxAnswerName(how));
            start();
            answer = how;
            const int row = lastRowInView();
            QLineEdit* text = typeRefused(row);
            ASSERT_NE(text, nullptr);
            const int viewport = grid().viewport()->height();
            if (together.resizeFirst)
                new AfterResize(*grid().viewport(), [this, &together] { together.command(*this); });
            window->resize(window->width(), window->height() / 2);
            if (!together.resizeFirst)
                together.command(*this);
            ASSERT_TRUE(testing_support::WaitFor(
                [&] { return messages() > 0 && grid().viewport()->height() < viewport; }));
            testing_support::RunStepsAfterEvent();
            QCoreApplication::processEvents();

            EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{config::Lang(state().Language, kRxNotNumberKey)});
            EXPECT_TRUE(window->isVisible());
            expectRefusedOver(text, row);

            QTest::keyClick(text, Qt::Key_Escape);
            EXPECT_TRUE(text->isHidden());
            prompts.chooseFile(path(QStringLiteral("saved.dat")));
            trigger("mnuFileSave");
            EXPECT_TRUE(exists(QStringLiteral("saved.dat")));
            EXPECT_TRUE(prompts.exhausted());
            EXPECT_EQ(messages(), 1u);
            EXPECT_EQ(find(row), -1);
            QFile::remove(path(QStringLiteral("saved.dat")));
        }
}

}  // namespace
