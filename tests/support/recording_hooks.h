#pragma once
// Test double of the main window's hooks: counts the redraws the core asks for.
#include "config/main_window_hooks.h"

namespace testing_support {

class RecordingHooks : public config::MainWindowHooks {
public:
    int reShowListByData = 0;
    void ReShowListByData() override { ++reShowListByData; }
};

}  // namespace testing_support
