#pragma once
// The lines that follow message 2002 when a port cannot be opened or the opening word
// cannot be sent: which device, the system's reason, and what the user can do about it.
#include <QString>
#include <cstdint>

namespace platform {
struct PortFailure;
}

namespace radiolink {

// `port` is the COM number tried; a failure without a device means no device is known
// under that number.
QString PortFailureText(const platform::PortFailure& failure, int port, int16_t langIndex);

}  // namespace radiolink
