// The lines under message 2002: the device, the system's reason, and the advice for the
// causes a user can mend, in both languages.
#include "link/port_failure_text.h"
#include "platform/serial_port.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Every row is formatted for port number 3, which is why the rows without a device name COM3;
// language 1 gives the English text and 2 the Chinese.
TEST(PortFailureText, NamesTheDeviceAndReasonAndAdvisesByCause) {
    struct Row {
        const char* name;
        platform::PortFailure failure;
        int16_t lang;
        QString expected;
    };
    const QString tty = QStringLiteral("/dev/ttyUSB0");
    // An empty failure means no device exists under the number. Otherwise the text reads "Device
    // <path>: <reason>", with a full stop added only when the reason lacks one. EACCES and EPERM
    // add a line of group advice after "\r\n", naming "dialout" when the owning group is empty.
    // EBUSY adds in-use advice. ENOENT and errno 0 get no advice line.
    const Row rows[] = {
        {"no device under the number", {}, 1, "No serial device of this computer is known as COM3."},
        {"no device, Chinese", {}, 2, "本机没有名为 COM3 的串口设备。"},
        {"missing device", {tty, ENOENT, "No such file or directory", {}}, 1,
         "Device /dev/ttyUSB0: No such file or directory."},
        {"reason that ends in a full stop", {tty, 0, "Unknown error.", {}}, 1,
         "Device /dev/ttyUSB0: Unknown error."},
        {"permission, group known", {tty, EACCES, "Permission denied", "uucp"}, 1,
         "Device /dev/ttyUSB0: Permission denied.\r\nYou are not allowed to use this serial device. "
         "On most distributions a user must be a member of the group that owns it (here \"uucp\"), "
         "e.g. sudo usermod -aG uucp $USER; log out and in again afterwards."},
        {"permission, group unknown", {tty, EPERM, "Operation not permitted", {}}, 1,
         "Device /dev/ttyUSB0: Operation not permitted.\r\nYou are not allowed to use this serial "
         "device. On most distributions a user must be a member of the group that owns it (here "
         "\"dialout\"), e.g. sudo usermod -aG dialout $USER; log out and in again afterwards."},
        {"permission, Chinese", {tty, EACCES, "Permission denied", "dialout"}, 2,
         "设备 /dev/ttyUSB0：Permission denied。\r\n您没有使用此串口设备的权限。在大多数发行版中，用户必须"
         "属于拥有该设备的用户组（此处为“dialout”），例如执行 sudo usermod -aG dialout $USER，然后注销并重新登录。"},
        {"in use", {tty, EBUSY, "Device or resource busy", "dialout"}, 1,
         "Device /dev/ttyUSB0: Device or resource busy.\r\nAnother program is using this serial "
         "device; close it and try again."},
        {"in use, Chinese", {tty, EBUSY, "Device or resource busy", {}}, 2,
         "设备 /dev/ttyUSB0：Device or resource busy。\r\n另一个程序正在使用此串口设备，请关闭该程序后重试。"},
    };
    // Each row's name goes with a failed comparison, so the message shows which cause and language
    // broke.
    for (const Row& row : rows)
        EXPECT_EQ(radiolink::PortFailureText(row.failure, 3, row.lang), row.expected) << row.name;
}

}  // namespace
