/*
 * Turns the window's measures into places for the tree, splitter and grid. It also clamps splitter
 * drags and places the drag bar. It keeps no state.
 */
#include "shell/frame_layout.h"

#include "platform/numbers.h"

namespace shell {

FrameLayout ComputeFrameLayout(double x, const FrameMetrics& metrics) {
    // In a window 10000 wide, x = 9990 becomes 9970. In a window narrower than 60, the upper clamp
    // is applied last and wins.
    if (x < kSplitterLimit)
        x = kSplitterLimit;
    if (x > metrics.windowWidth - kSplitterLimit)
        x = metrics.windowWidth - kSplitterLimit;
    // Ties round to even, so 2400.5 gives 2400.
    const int tree = static_cast<int>(platform::RoundHalfEven(x));

    FrameLayout layout;
    layout.treeWidth = tree;
    layout.splitterLeft = tree;
    layout.treeTop = metrics.toolBarVisible ? metrics.toolBarHeight : 0;
    layout.treeHeight = metrics.innerHeight - (metrics.statusBarVisible ? metrics.statusBarHeight : 0);
    if (metrics.toolBarVisible)
        layout.treeHeight -= metrics.toolBarTop + metrics.toolBarHeight;
    layout.splitterTop = layout.treeTop;
    layout.splitterHeight = layout.treeHeight;

    GridPlacement& grid = layout.grid;
    grid.left = tree + kSplitterLimit;
    grid.width = metrics.innerWidth - grid.left;
    // With innerWidth 15000 and tree 2400, left is 2430 and width is 12570, so the last column
    // gets 1132.
    if (grid.width < kGridLeastWidth)
        grid.width = kGridLeastWidth;
    else if (grid.width > kGridLeastWidth)
        grid.lastColumnWidth = grid.width - kGridLeastWidth;
    grid.top = layout.treeTop;
    grid.height = layout.treeHeight - kGridShorterThanTree;
    return layout;
}

int ClampSplitterDrag(int p, int windowWidth) {
    if (p < kSplitterLimit)
        return kSplitterLimit;
    // Integer halving: a width of 3001 allows at most 1500.
    if (p > windowWidth / 2)
        return windowWidth / 2;
    return p;
}

DragBar DragBarOnSplitter(int splitterLeft, int splitterTop, int splitterWidth, int splitterHeight) {
    return {splitterLeft, splitterTop, splitterWidth / 2, splitterHeight - 20};
}

}  // namespace shell
