// The main window's layout arithmetic in twips: tree width limits, grid least widths and
// last columns, the bars, and the splitter drag limits.
#include "shell/frame_layout.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// Metrics in twips for an inner area of width by height: the window is 120 wider for its borders,
// the tool bar 600 high and the status bar 300.
FrameMetrics Window(int width, int height) {
    FrameMetrics m;
    m.windowWidth = width + 120;  // frame borders
    m.innerWidth = width;
    m.innerHeight = height;
    m.toolBarHeight = 600;
    m.statusBarHeight = 300;
    return m;
}

// With windowWidth 15120 the tree is held between 30 and 15090, 30 less than the window; fractions
// round half to even, so 2400.5 gives 2400 and 2401.5 gives 2402.
TEST(FrameLayout, TreeWidthIsHeldBetweenTheLimitAndTheWindowWidth) {
    const FrameMetrics m = Window(15000, 9000);
    struct Case {
        double x;
        int tree;
    };
    const Case cases[] = {{2400, 2400}, {10, 30}, {-500, 30}, {30, 30}, {15090, 15090}, {15091, 15090},
                          {99999, 15090}, {2400.5, 2400}, {2401.5, 2402}};
    for (const Case& c : cases) {
        const FrameLayout layout = ComputeFrameLayout(c.x, m);
        EXPECT_EQ(layout.treeWidth, c.tree) << c.x;
        EXPECT_EQ(layout.splitterLeft, c.tree) << c.x;
        // The grid starts 30 twips right of the splitter, so a 2400 tree puts it at 2430.
        EXPECT_EQ(layout.grid.left, c.tree + 30) << c.x;
    }
}

TEST(FrameLayout, TheGridKeepsItsLeastWidthAndGivesTheExcessToTheLastColumn) {
    // Wide window: the grid is wider than its least width.
    FrameLayout wide = ComputeFrameLayout(2400, Window(16000, 9000));
    // 16000 less the 2430 taken by tree and gap leaves 13570 for the grid.
    const int available = 16000 - 2430;
    EXPECT_EQ(wide.grid.width, available);
    EXPECT_EQ(wide.grid.lastColumnWidth, available - kGridLeastWidth);
    // Narrow window: the grid keeps 11438 twips and reaches past the edge.
    FrameLayout narrow = ComputeFrameLayout(2400, Window(8000, 9000));
    EXPECT_EQ(narrow.grid.width, 11438);
    // 8000 less 2430 is 5570, below the least width: the grid keeps 11438 and -1 leaves the last
    // column unchanged.
    EXPECT_EQ(narrow.grid.lastColumnWidth, -1);
    // Exactly the least width: the last column stays as it is.
    FrameLayout exact = ComputeFrameLayout(2400, Window(2430 + 11438, 9000));
    EXPECT_EQ(exact.grid.width, 11438);
    EXPECT_EQ(exact.grid.lastColumnWidth, -1);
}

TEST(FrameLayout, BarsDecideTopAndHeightAndGridsAreThirtyTwipsShorter) {
    struct Case {
        bool toolBar;
        bool statusBar;
        int top;
        int height;
    };
    // Top is 600 with the tool bar and 0 without; the height is 9000 less each visible bar.
    const Case cases[] = {
        {true, true, 600, 9000 - 300 - 600},
        {false, true, 0, 9000 - 300},
        {true, false, 600, 9000 - 600},
        {false, false, 0, 9000},
    };
    for (const Case& c : cases) {
        FrameMetrics m = Window(15000, 9000);
        m.toolBarVisible = c.toolBar;
        m.statusBarVisible = c.statusBar;
        const FrameLayout layout = ComputeFrameLayout(2400, m);
        EXPECT_EQ(layout.treeTop, c.top);
        EXPECT_EQ(layout.treeHeight, c.height);
        EXPECT_EQ(layout.splitterTop, c.top);
        EXPECT_EQ(layout.splitterHeight, c.height);
        EXPECT_EQ(layout.grid.top, c.top);
        EXPECT_EQ(layout.grid.height, c.height - 30);
    }
}

TEST(FrameLayout, ATinyWindowGivesNegativeSizesWithoutFailing) {
    // The bars take more height than 500 twips, so heights go negative rather than being clamped.
    const FrameLayout layout = ComputeFrameLayout(2400, Window(3000, 500));
    EXPECT_LT(layout.treeHeight, 0);
    EXPECT_LT(layout.grid.height, 0);
}

TEST(FrameLayout, WindowWidthAndSplitterDragLimits) {
    // The window is never narrower than 3000 twips.
    EXPECT_EQ(ClampWindowWidth(2999), 3000);
    EXPECT_EQ(ClampWindowWidth(100), 3000);
    EXPECT_EQ(ClampWindowWidth(3001), 3001);

    struct Case {
        int p;
        int windowWidth;
        int left;
    };
    // The splitter stays between 30 and half the window width, halved in whole twips: 12001 gives
    // 6000, as does 12000.
    const Case cases[] = {{29, 12000, 30}, {-400, 12000, 30}, {30, 12000, 30}, {6000, 12000, 6000},
                          {6001, 12000, 6000}, {11000, 12001, 6000}, {4000, 12000, 4000}};
    for (const Case& c : cases)
        EXPECT_EQ(ClampSplitterDrag(c.p, c.windowWidth), c.left) << c.p;

    // Here the bar is 45 wide, half of 91 rounded down, and 8080 high, 20 less than 8100.
    const DragBar bar = DragBarOnSplitter(2400, 600, 91, 8100);
    EXPECT_EQ(bar.left, 2400);
    EXPECT_EQ(bar.top, 600);
    EXPECT_EQ(bar.width, 45);
    EXPECT_EQ(bar.height, 8080);
}

}  // namespace
