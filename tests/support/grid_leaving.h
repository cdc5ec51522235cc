#pragma once
// The ways a user leaves an in-place editor of a grid without Enter and without entering
// another cell: a press on a fixed cell, a scroll that takes the edited cell out of view,
// a key of the grid's own. Each leaves the cell current in the grid as it was, and runs
// what the grid does right after the user's event (the commit of an editor whose cell has
// left the view).
#include "platform/controls/grid_control.h"
#include "support/wheel_event.h"
#include "support/event_wait.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace testing_support {

struct GridLeaving {
    const char* name;
    // `stop` ends a scroll early (a message box would take the rest of the wheel's turn).
    std::function<void(platform::controls::GridControl&, const std::function<bool()>& stop)> run;
};

inline bool CellInView(const platform::controls::GridControl& grid, int row, int col) {
    return grid.viewport()->rect().contains(grid.CellRect(row, col));
}

// The last row whose cell in column `col` is wholly in view.
inline int LastRowInView(const platform::controls::GridControl& grid, int col) {
    int row = grid.verticalHeader()->logicalIndexAt(grid.viewport()->height() - 1) + grid.FixedRows();
    while (row > grid.FixedRows() && !CellInView(grid, row, col))
        --row;
    return row;
}

// Where the arrow at the bottom of the grid's vertical scroll bar is, in the bar.
inline QPoint DownArrow(const platform::controls::GridControl& grid) {
    const QScrollBar* bar = grid.verticalScrollBar();
    return {bar->width() / 2, bar->height() - 3};
}

inline std::vector<GridLeaving> WaysToLeaveAnEditor() {
    using platform::controls::GridControl;
    const auto press = [](QWidget* on, QPoint at) { QTest::mouseClick(on, Qt::LeftButton, {}, at); };
    return {
        {"row label",
         [press](GridControl& grid, const auto&) {
             QHeaderView* labels = grid.verticalHeader();
             press(labels->viewport(), QPoint(labels->width() / 2, grid.CurrentCellRect().center().y()));
         }},
        {"column header",
         [press](GridControl& grid, const auto&) {
             QHeaderView* headers = grid.horizontalHeader();
             press(headers->viewport(), QPoint(grid.CurrentCellRect().center().x(), headers->height() / 2));
         }},
        {"corner",
         [press](GridControl& grid, const auto&) {
             auto* corner = grid.findChild<QAbstractButton*>();
             ASSERT_NE(corner, nullptr);
             press(corner, corner->rect().center());
         }},
        {"wheel",
         [](GridControl& grid, const std::function<bool()>& stop) {
             // A notch at a time, as a wheel turns, until the cell has left the view.
             for (int i = 0; i < 40 && CellInView(grid, grid.Row(), grid.Col()) && !(stop && stop()); ++i) {
                 TurnWheel(*grid.viewport(), 1);
                 RunStepsAfterEvent();
             }
         }},
        {"scroll bar",
         [](GridControl& grid, const auto&) {
             grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
             RunStepsAfterEvent();
         }},
        {"Page Down in the grid",
         [](GridControl& grid, const auto&) {
             // The editor stays open while the user tabs back to the grid.
             grid.setFocus();
             QTest::keyClick(&grid, Qt::Key_PageDown);
         }},
    };
}

}  // namespace testing_support
