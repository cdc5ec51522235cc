#pragma once
// Program-wide switches that decide which optional windows and radio blocks exist.
// Set once at start-up and never changed; true is -1 as in the program's other flags.
#include <cstdint>

namespace config {

struct ViewFlags {
    int16_t ScanViewFlag = 0;   // scan dialog, its tree entry and the scan block of the image
    int16_t AlertViewFlag = 0;  // alert dialog, its tree entry and the alert block
    int16_t HelpViewFlag = 0;   // help menu item and help file
};

inline void InitViewFlags(ViewFlags& flags) {
    flags.ScanViewFlag = 0;
    flags.AlertViewFlag = -1;
    flags.HelpViewFlag = 0;
}

}  // namespace config
