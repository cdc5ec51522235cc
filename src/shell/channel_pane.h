#pragma once
// What the main window asks of the channel grids in its right-hand pane. The pane is one
// widget holding grids 0 to 2 with their in-place editors; the window places the pane and
// leaves everything inside it to the pane.
#include <QWidget>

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
};

// Stands in the pane until the channel grid exists: an empty sunken area.
class PlaceholderChannelPane : public QWidget, public ChannelPane {
public:
    explicit PlaceholderChannelPane(QWidget* parent);

    QWidget* widget() override { return this; }
    void ShowListByData() override {}
    void ReShowListByData() override {}
    void HideCellEditors() override {}
    void SizeGrids(const FrameLayout&) override {}
};

}  // namespace shell
