#pragma once
// The state of the tool's exchange with the radio. Only one exchange runs at a time; the
// port is open only while it does.
#include <cstdint>

namespace platform {
class SerialPort;
}

namespace cfgtool {

struct SettingsLink {
    int16_t SettingsMode = 0;  // 0 idle, 1 read, 2 write
};

// Closes the port when it is open.
void CloseSettingsPort(platform::SerialPort& port);

}  // namespace cfgtool
