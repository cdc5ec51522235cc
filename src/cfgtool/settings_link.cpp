#include "cfgtool/settings_link.h"

#include "platform/serial_port.h"

namespace cfgtool {

void CloseSettingsPort(platform::SerialPort& port) {
    if (port.isOpen())
        port.close();
}

}  // namespace cfgtool
