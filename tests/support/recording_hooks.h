#pragma once
// Test double of the main window's hooks: counts the redraws the core asks for and keeps
// the status bar texts.
#include "config/main_window_hooks.h"

#include <vector>

namespace testing_support {

class RecordingHooks : public config::MainWindowHooks {
public:
    int reShowListByData = 0;
    std::vector<QString> statusTexts;
    void ReShowListByData() override { ++reShowListByData; }
    void ShowStatusText(const QString& text) override { statusTexts.push_back(text); }
};

}  // namespace testing_support
