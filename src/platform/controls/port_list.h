#pragma once
// The port list box of the port dialogs of both programs.
#include <cstdint>

class QComboBox;

namespace platform {
class PortCatalogue;
}

namespace platform::controls {

// Clears the combo box, adds "COM<n>" for every port of the catalogue in its (ascending)
// order with the device path as tool tip, selects nothing and returns the first port
// number (0 when none).
int16_t LoadComPortList(QComboBox& combo, const PortCatalogue& catalogue);

}  // namespace platform::controls
