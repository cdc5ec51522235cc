#pragma once
// What the print dialog leaves for the run and what the run leaves behind; lives as long
// as the program.
#include <array>
#include <cstdint>

namespace print {

// Check boxes Check1(0..9) of the print dialog, one selection flag each.
inline constexpr int kSelectionFlags = 10;

struct PrintSelection {
    // True from the start of a run; false when the printer dialog was cancelled or the
    // run failed.
    int16_t PrintDone = 0;
    // Flag k: the value of Check1(k) when OK was pressed (0 clear, 1 ticked). Flags 1 and 2
    // belong to boxes that are never shown and start no section.
    std::array<int16_t, kSelectionFlags> Flags{};
};

}  // namespace print
