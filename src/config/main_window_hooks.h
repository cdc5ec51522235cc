#pragma once
// What the core asks of the main window. The core never includes a window; the main
// window implements this and tests record the calls.
#include <QString>

namespace config {

class MainWindowHooks {
public:
    virtual ~MainWindowHooks() = default;
    // Refreshes the caption and every row of the current channel page from the data.
    virtual void ReShowListByData() = 0;
    // Shows what runs in the background in the status bar; an empty text ends it.
    virtual void ShowStatusText(const QString& text) { (void)text; }
};

}  // namespace config
