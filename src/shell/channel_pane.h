#pragma once
// What the main window asks of the channel grid in its right-hand pane. The window places
// the pane and leaves everything inside it to the pane.
#include <QWidget>
#include <cstdint>

namespace shell {

class ChannelPane {
public:
    virtual ~ChannelPane() = default;

    virtual QWidget* widget() = 0;
    // Rebuilds the current page: shape, lists and content.
    virtual void ShowListByData() = 0;
    // Refreshes the window caption and every row of the current page from the data.
    virtual void ReShowListByData() = 0;
    // The window has finished loading: from now on the grid acts on its own events.
    virtual void setFormLoaded(bool) {}
    // Channel page 0..3 (the page commands), and showing the channel page (the tree's
    // channel node).
    virtual void ChoosePage(int16_t) {}
    virtual void SwitchGridPage() {}
    // Commits an open cell editor as Enter would, before a command reads, stores, sends or
    // replaces the document. False when the value was refused: the editor stays open and
    // the command must not run.
    virtual bool CommitOpenEditor() { return true; }
    // Redraws row rRow from its channel (the channel editor after OK).
    virtual void ReShowGrid(int16_t) {}
};

}  // namespace shell
