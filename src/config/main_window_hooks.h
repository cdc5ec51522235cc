#pragma once
// What the core asks of the main window. The core never includes a window; the main
// window implements this and tests record the calls.
#include <QString>
#include <cstdint>

namespace config {

class MainWindowHooks {
public:
    virtual ~MainWindowHooks() = default;
    // Refreshes the caption and every row of the current channel page from the data.
    virtual void ReShowListByData() = 0;
    // Shows what runs in the background in the status bar; an empty text ends it.
    virtual void ShowStatusText(const QString& text) { (void)text; }
    // With rIndex 0, redraws the row of channel rRow of the current page from its record,
    // or clears it when the channel does not exist; any other rIndex does nothing.
    virtual void ReShowGrid(int16_t rIndex, int16_t rRow, int16_t rCol) = 0;
};

}  // namespace config
