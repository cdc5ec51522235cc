// Leaving an editor that floats over a grid cell: a scroll or resize that takes its cell
// out of view has it committed right after the event, never inside it, and after the
// release of a held mouse button; a refused value comes back into view once; a key the
// editor leaves to the grid and a press on a fixed cell are stopped by a refusal; a row
// label picks its row.
#include "platform/controls/floating_editors.h"
#include "platform/controls/grid_control.h"
#include "platform/controls/press_rule.h"
#include "support/event_wait.h"
#include "support/wheel_event.h"
#include "support/grid_leaving.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using platform::controls::FloatingEditors;
using platform::controls::GridControl;
using testing_support::RunStepsAfterEvent;

namespace {

// A list of 100 rows under a heading row, with a row label column, and a text editor that
// the window refuses to close while `refuse` is set; as the program's windows do, it then
// shows the editor again for correction.
struct EditedList {
    QWidget window;
    GridControl* grid = new GridControl(101, 4, &window);
    FloatingEditors* floating = new FloatingEditors(*grid);
    QLineEdit* text = new QLineEdit(floating->EditorParent());
    bool refuse = true;
    int editedRow = 0;
    int commits = 0;
    bool heldAtCommit = false;

    EditedList() {
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 0, QString::number(r));
        grid->setGeometry(0, 0, 420, 300);
        window.resize(420, 300);
        text->hide();
        floating->setActions({.commit =
                                  [this] {
                                      ++commits;
                                      heldAtCommit |= platform::controls::MouseButtonHeld();
                                      if (refuse) {
                                          floating->ShowRefused(text, editedRow, 2);
                                          return false;
                                      }
                                      text->hide();
                                      return true;
                                  },
                              .discard = [this] { text->hide(); }});
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Opens the editor on column 2 of `row`, with a text the window refuses.
    void open(int row) {
        editedRow = row;
        grid->ScrollToCell(row, 2);
        grid->setCell(row, 2);
        floating->PlaceOver(text, row, 2);
        text->setText(QStringLiteral("1.2.3"));
        text->show();
        text->setFocus();
    }
    bool inView(int row) const { return grid->viewport()->rect().contains(grid->CellRect(row, 2).center()); }
    // The refused editor: open over its cell in view, with the focus and its text selected.
    void expectBackOver(int row) const {
        EXPECT_FALSE(text->isHidden());
        EXPECT_EQ(text->geometry(), grid->CellRect(row, 2));
        EXPECT_TRUE(inView(row));
        EXPECT_EQ(QApplication::focusWidget(), text);
        EXPECT_EQ(text->selectedText(), QStringLiteral("1.2.3"));
    }
};

struct Away {
    const char* name;
    // Opens the editor on a row of its choice and takes that row out of view; returns the row.
    std::function<int(EditedList&)> run;
};

const Away kWaysAway[] = {
    {"resize",
     [](EditedList& f) {
         const int row = testing_support::LastRowInView(*f.grid, 2);
         f.open(row);
         f.grid->resize(f.grid->width(), f.grid->height() / 2);
         return row;
     }},
    {"wheel",
     [](EditedList& f) {
         f.open(1);
         testing_support::TurnWheel(*f.grid->viewport(), 1);
         return 1;
     }},
    {"scroll bar page",
     [](EditedList& f) {
         f.open(1);
         f.grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
         return 1;
     }},
    {"column widened",
     [](EditedList& f) {
         f.grid->setColWidth(1, -1);
         f.open(1);
         f.grid->horizontalScrollBar()->setValue(f.grid->horizontalScrollBar()->maximum());
         f.grid->setColWidth(1, 9000);
         return 1;
     }},
};

}  // namespace

TEST(FloatingEditorsLeaving, ACellOutOfViewIsCommittedOnceRightAfterTheEventNotInsideIt) {
    for (const Away& away : kWaysAway) {
        SCOPED_TRACE(away.name);
        EditedList f;
        const int row = away.run(f);
        ASSERT_FALSE(f.inView(row));
        EXPECT_EQ(f.commits, 0) << "inside the event";
        RunStepsAfterEvent();
        EXPECT_EQ(f.commits, 1);
        f.expectBackOver(row);
        RunStepsAfterEvent();
        EXPECT_EQ(f.commits, 1) << "the cell came back by itself: nothing more to commit";

        // Accepted, the editor closes where it is.
        f.refuse = false;
        const int again = away.run(f);
        RunStepsAfterEvent();
        EXPECT_EQ(f.commits, 2);
        EXPECT_TRUE(f.text->isHidden());
        EXPECT_FALSE(f.inView(again));
    }
}

// The scroll bar steps while its arrow is held; the commit, and a refusal's message, come
// with the release, so the bar has stopped and nothing scrolls on after the answer.
TEST(FloatingEditorsLeaving, AHeldScrollBarArrowHasTheCommitWaitForItsRelease) {
    EditedList f;
    f.open(1);
    QScrollBar* bar = f.grid->verticalScrollBar();
    QTest::mousePress(bar, Qt::LeftButton, {}, testing_support::DownArrow(*f.grid));
    ASSERT_FALSE(f.inView(1));
    for (int i = 0; i < 3; ++i) {  // the bar repeating its step
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        RunStepsAfterEvent();
    }
    EXPECT_EQ(f.commits, 0);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, testing_support::DownArrow(*f.grid));
    RunStepsAfterEvent();
    EXPECT_EQ(f.commits, 1);
    EXPECT_FALSE(f.heldAtCommit);
    f.expectBackOver(1);

    // Quick clicks before the commit has run make one commit.
    for (int i = 0; i < 15; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, testing_support::DownArrow(*f.grid));
    RunStepsAfterEvent();
    EXPECT_EQ(f.commits, 2);
    f.expectBackOver(1);
}

// A viewport lower than the cell shows what it can of it: the editor is not taken for out
// of view, so there is nothing to commit and to refuse again and again.
TEST(FloatingEditorsLeaving, AViewportTooSmallForTheCellCommitsNothing) {
    EditedList f;
    f.open(1);
    f.grid->resize(f.grid->width(), f.grid->horizontalHeader()->height() + 2 * f.grid->frameWidth() + 6);
    RunStepsAfterEvent();
    EXPECT_EQ(f.commits, 0);
    EXPECT_FALSE(f.text->isHidden());
}

// A key the editor leaves to the grid (Page Down, an arrow) is one of the grid's: the
// editor is committed first, and a refusal stops the key where it is.
TEST(FloatingEditorsLeaving, AKeyTheEditorLeavesToTheGridIsStoppedByARefusal) {
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down}) {
        SCOPED_TRACE(key);
        EditedList f;
        f.open(7);
        QTest::keyClick(f.text, key);
        EXPECT_EQ(f.commits, 1);
        EXPECT_EQ(f.grid->Row(), 7);
        f.expectBackOver(7);

        f.refuse = false;
        QTest::keyClick(f.text, key);
        EXPECT_EQ(f.commits, 2);
        EXPECT_GT(f.grid->Row(), 7);
        EXPECT_TRUE(f.text->isHidden());
    }
}

// A row label makes its row current in the current column; a column heading leaves the
// current cell alone. A refused editor stops the press.
TEST(FloatingEditorsLeaving, ARowLabelPicksItsRowUnlessTheEditorRefuses) {
    EditedList f;
    f.grid->setCell(2, 3);
    QSignalSpy entered(f.grid, &GridControl::EnterCell);
    QHeaderView* labels = f.grid->verticalHeader();
    const auto clickLabel = [&](int row) {
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, {},
                          QPoint(labels->width() / 2, f.grid->CellRect(row, 1).center().y()));
    };
    clickLabel(5);
    EXPECT_EQ(f.grid->Row(), 5);
    EXPECT_EQ(f.grid->Col(), 3);
    EXPECT_EQ(entered.count(), 1);
    QHeaderView* headings = f.grid->horizontalHeader();
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                      QPoint(f.grid->CellRect(1, 2).center().x(), headings->height() / 2));
    EXPECT_EQ(f.grid->Row(), 5);
    EXPECT_EQ(f.grid->Col(), 3);

    f.open(6);
    clickLabel(9);
    EXPECT_EQ(f.commits, 1);
    EXPECT_EQ(f.grid->Row(), 6);
    f.expectBackOver(6);
    f.refuse = false;
    clickLabel(9);
    EXPECT_EQ(f.grid->Row(), 9);
    EXPECT_EQ(f.grid->Col(), 2);
    EXPECT_TRUE(f.text->isHidden());
}
