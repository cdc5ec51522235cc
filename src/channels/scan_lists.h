#pragma once
// What the scan settings dialog offers, without its widgets: the items of its lists, the
// revert choices each priority mode allows, and which lists its settings leave enabled.
//
// The revert choice is stored as the position of its item in the master list of eight,
// and the dialog maps a shown item back by its text: the master texts must stay distinct.
#include <QStringList>
#include <optional>
#include <span>

namespace config {
struct UiLanguage;
}

namespace channels {

inline constexpr int kRevertMasterCount = 8;
inline constexpr int kPriorityModeCount = 4;

// Scan mode: off, on.
QStringList ScanModeTexts(const config::UiLanguage& language);
// Priority mode: none, priority channel 1, priority channel 2, both.
QStringList PriorityModeTexts(const config::UiLanguage& language);
// The eight revert choices in the order of their stored values.
QStringList RevertMasterTexts(const config::UiLanguage& language);
QStringList ScanTypeTexts(const config::UiLanguage& language);

// "0.5" .. "5.0": tenths of a second from `firstTenths` to 50, one decimal, "." always.
QStringList TenthSecondTexts(int firstTenths);
// "50" .. "6375": the wait time in milliseconds for stored values 2 to 255.
QStringList WaitTimeTexts();
inline constexpr int kWaitTimeFirstValue = 2;

// What a priority mode (0..3) allows: its revert choices as master positions, in master
// order, and the priority-channel lists it uses. Any other mode allows nothing.
struct PriorityModeUse {
    std::span<const int> revertItems;
    bool priority1 = false;
    bool priority2 = false;
};
PriorityModeUse PriorityModeUseOf(int priorityMode);

// The enabled state of the dialog's lists for the selected scan mode and priority mode
// (-1: nothing selected). Nothing when no scan mode is selected: the states stay as they
// are. The scan mode list and the buttons are always enabled.
struct ScanEnabledStates {
    bool settings = false;   // priority mode, revert, times, type, wait, start tone
    bool priority1 = false;  // the lists of priority channel 1
    bool priority2 = false;  // the lists of priority channel 2
};
std::optional<ScanEnabledStates> ScanEnabledStatesOf(int scanModeIndex, int priorityModeIndex);

}  // namespace channels
