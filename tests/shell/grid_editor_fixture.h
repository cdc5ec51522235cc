#pragma once
// The main window with its channel grid, started afresh for each case of a table, and the
// grid's in-place editors opened as the user opens them.
#include "main_window_fixture.h"
#include "shell/grid_editors.h"
#include "support/grid_leaving.h"

#include <QLineEdit>
#include <QTest>

namespace shell_testing {

namespace GridColumn = config::GridColumn;

class GridEditorFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        start();
    }

public:  // for the tables of cases of the tests
    using MainWindowFixture::grid;
    using MainWindowFixture::prompts;

    void start() {
        window.reset();
        openMainWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        prompts.acknowledgeOkBoxes();
        channelRow = emptyRow = 0;
        for (int row = 1; row < grid().Rows(); ++row) {
            int& first = find(row) >= 0 ? channelRow : emptyRow;
            if (!first)
                first = row;
        }
        ASSERT_GT(channelRow, 0);
        ASSERT_GT(emptyRow, 0);
    }

    shell::ChannelGrid& channelGrid() { return dynamic_cast<shell::ChannelGrid&>(window->channelPane()); }
    const shell::GridEditors& editors() { return channelGrid().Editors(); }

    // Opens the editor of a cell as Enter on it does.
    QWidget* openCell(int row, int col) {
        grid().setCell(row, col);
        grid().setFocus();
        QTest::keyClick(&grid(), Qt::Key_Return);
        return editors().Visible();
    }

    // What cell (row, col) shows once the page is drawn again from the records.
    QString stored(int row, int col) {
        channelGrid().ReShowListByData();
        return grid().TextMatrix(row, col);
    }

    bool cellInView(int row, int col) { return testing_support::CellInView(grid(), row, col); }

    // Ctrl+`key` in the grid, on `row` when one is given. The grid takes the focus as when
    // the user tabs back to it: an open editor stays open.
    void rowKey(Qt::Key key, int row = 0) {
        if (row > 0)
            grid().setCell(row, GridColumn::Label + 1);
        grid().setFocus();
        QTest::keyClick(&grid(), key, Qt::ControlModifier);
    }

    int channelRow = 0;  // the first row with a channel
    int emptyRow = 0;    // the first row without one
};

}  // namespace shell_testing
