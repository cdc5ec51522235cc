/*
 * Turns a port-open failure into user text in the chosen language. When the failure carries no
 * device, the text is a no-device message naming the COM port. Otherwise it gives the device and
 * its reason, and may add a hint on a new CRLF line: a permission hint for EACCES or EPERM, or an
 * in-use hint for EBUSY.
 */
#include "link/port_failure_text.h"

#include "config/message_tables.h"
#include "platform/port_catalogue.h"
#include "platform/serial_port.h"

#include <cerrno>

namespace radiolink {

QString PortFailureText(const platform::PortFailure& failure, int port, int16_t langIndex) {
    if (failure.device.isEmpty())
        return config::MsgPortNoDevice.text(langIndex).arg(platform::ComPortName(port));
    QString reason = failure.reason.trimmed();
    // Trailing full stops are removed, so "Device busy.." becomes "Device busy".
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    QString text = config::MsgPortDeviceReason.text(langIndex).arg(failure.device, reason);
    switch (failure.systemError) {
    case EACCES:
    case EPERM: {
        // An empty or "root" device group is named as "dialout" instead.
        const QString group = failure.deviceGroup.isEmpty() || failure.deviceGroup == QLatin1String("root")
                                  ? QStringLiteral("dialout")
                                  : failure.deviceGroup;
        text += QStringLiteral("\r\n") + config::MsgPortNoPermission.text(langIndex).arg(group);
        break;
    }
    case EBUSY:
        text += QStringLiteral("\r\n") + config::MsgPortInUse.text(langIndex);
        break;
    default:
        break;
    }
    return text;
}

}  // namespace radiolink
