#pragma once
// What the main window asks of the channel grids in its right-hand pane. The pane is one
// widget holding grids 0 to 2 with their in-place editors; the window places the pane and
// leaves everything inside it to the pane.
#include <QWidget>
#include <cstdint>

namespace shell {

struct FrameLayout;

class ChannelPane {
public:
    virtual ~ChannelPane() = default;

    virtual QWidget* widget() = 0;
    // Rebuilds the current page: shape, lists and content.
    virtual void ShowListByData() = 0;
    // Refreshes the window caption and every row of the current page from the data.
    virtual void ReShowListByData() = 0;
    // Hides the in-place editors Text1, Text2 and Combo1 (a tree node was clicked).
    virtual void HideCellEditors() = 0;
    // Places the grids after the window laid itself out. The pane's own top-left corner
    // is at (grids[0].left, grids[0].top) of the layout; sizes and the last columns'
    // widths are in twips.
    virtual void SizeGrids(const FrameLayout& layout) = 0;
    // The window has finished loading: from now on the grid acts on its own events.
    virtual void setFormLoaded(bool loaded) = 0;
    // Channel page 0..3 (the page commands) and bringing grid `page` to the front.
    virtual void ChoosePage(int16_t channelSet) = 0;
    virtual void SwitchGridPage(int page) = 0;
    // Redraws row rRow of grid rIndex from its channel (the channel editor after OK).
    virtual void ReShowGrid(int16_t rIndex, int16_t rRow, int16_t rCol) = 0;
};

}  // namespace shell
