#pragma once
// Test double of the main window's hooks: counts the redraws the core asks for and keeps
// the status bar texts.
#include "config/main_window_hooks.h"

#include <array>
#include <cstdint>
#include <vector>

namespace testing_support {

class RecordingHooks : public config::MainWindowHooks {
public:
    int reShowListByData = 0;
    std::vector<QString> statusTexts;
    void ReShowListByData() override { ++reShowListByData; }
    void ShowStatusText(const QString& text) override { statusTexts.push_back(text); }
    // Each ReShowGrid call as {rIndex, rRow, rCol}.
    std::vector<std::array<int16_t, 3>> reShowGrid;
    void ReShowGrid(int16_t rIndex, int16_t rRow, int16_t rCol) override {
        reShowGrid.push_back({rIndex, rRow, rCol});
    }
};

}  // namespace testing_support
