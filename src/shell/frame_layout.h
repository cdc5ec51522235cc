#pragma once
// Where the main window puts its category tree, splitter and channel grid, in twips.
// Pure arithmetic: the window measures itself, asks for a layout and applies it.

namespace shell {

// The least tree width, and the gap between the splitter and the grid.
inline constexpr int kSplitterLimit = 30;
// The main window is never narrower than this.
inline constexpr int kMinWindowWidth = 3000;
inline constexpr int kGridShorterThanTree = 30;
// Below this width the grid keeps its width and reaches past the window's right edge.
inline constexpr int kGridLeastWidth = 11438;

// Measures of the window in twips. Inner sizes are those of the client area below the
// menu bar, in which the tool bar sits at the top and the status bar at the bottom.
struct FrameMetrics {
    int windowWidth = 0;  // outer width, frame included
    int innerWidth = 0;
    int innerHeight = 0;
    bool toolBarVisible = true;
    int toolBarTop = 0;
    int toolBarHeight = 0;
    bool statusBarVisible = true;
    int statusBarHeight = 0;
};

struct GridPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Width for the grid's last column when the grid is wider than its least width: the
    // excess goes there. -1 leaves the column as it is.
    int lastColumnWidth = -1;
};

// Client-area coordinates; sizes may come out negative in a tiny window and are then
// applied as zero.
struct FrameLayout {
    int treeLeft = 0;
    int treeTop = 0;
    int treeWidth = 0;
    int treeHeight = 0;
    int splitterLeft = 0;
    int splitterTop = 0;
    int splitterHeight = 0;
    GridPlacement grid;
};

// SizeControls: lays the window out for a wanted tree width x, which is held between
// kSplitterLimit and the window width less kSplitterLimit.
FrameLayout ComputeFrameLayout(double x, const FrameMetrics& metrics);

// The window width after a resize: never below kMinWindowWidth.
inline int ClampWindowWidth(int width) { return width < kMinWindowWidth ? kMinWindowWidth : width; }

// Where the drag bar goes for a splitter position p while dragging: between
// kSplitterLimit and half the window width.
int ClampSplitterDrag(int p, int windowWidth);

struct DragBar {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The drag bar shown when the splitter is grabbed: on the splitter, half its width and
// 20 twips shorter.
DragBar DragBarOnSplitter(int splitterLeft, int splitterTop, int splitterWidth, int splitterHeight);

}  // namespace shell
