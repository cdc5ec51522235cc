/*
 * Fills a port combo box from the catalogue, one item per port.
 */
#include "platform/controls/port_list.h"

#include "platform/port_catalogue.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace platform::controls {

int16_t LoadComPortList(QComboBox& combo, const PortCatalogue& catalogue) {
    // Blocking the signals keeps clear, addItem and setCurrentIndex from reaching the combo box's
    // handlers.
    const QSignalBlocker blocker(combo);
    combo.clear();
    const std::vector<SerialPortInfo> ports = catalogue.ports();
    for (const SerialPortInfo& port : ports) {
        combo.addItem(ComPortName(port.number));
        combo.setItemData(combo.count() - 1, port.devicePath, Qt::ToolTipRole);
    }
    combo.setCurrentIndex(-1);
    // The number comes from the same copy of the port list that the items were made from.
    return ports.empty() ? 0 : static_cast<int16_t>(ports.front().number);
}

}  // namespace platform::controls
