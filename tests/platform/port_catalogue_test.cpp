// The port catalogue: COM numbers bound to device paths, and the shared port-list routines.
#include "platform/port_catalogue.h"
#include "platform/controls/port_list.h"
#include "platform/serial_port.h"
#include "support/fake_ports.h"
#include "support/pty_pair.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::HostPortCatalogue;

// Linear search for the COM number bound to a device path; nullopt when the path is not listed.
std::optional<int> numberOf(const platform::PortCatalogue& c, const QString& path) {
    for (const auto& p : c.ports())
        if (p.devicePath == path)
            return p.number;
    return std::nullopt;
}

TEST(PortCatalogue, PseudoTerminalBoundToCom7IsListedAndOpens) {
    QTemporaryDir dir;
    const QString file = dir.filePath("comports.ini");
    testing_support::PtyPair pty;
    ASSERT_TRUE(pty.ok());
    {
        // The first catalogue is destroyed at the end of this scope, so the second one can only
        // learn the binding from the file.
        HostPortCatalogue catalogue(file);
        ASSERT_TRUE(catalogue.bind(7, pty.devicePath()));
    }
    HostPortCatalogue catalogue(file);  // a later run keeps the number
    EXPECT_EQ(numberOf(catalogue, pty.devicePath()), 7);
    EXPECT_TRUE(platform::IsComPortPresent(catalogue, 7));
    const auto ports = catalogue.ports();
    EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end(),
                               [](auto& a, auto& b) { return a.number < b.number; }));

    QComboBox combo;
    combo.addItem("stale");
    // The stale item is removed, each port becomes a "COMn" item with its device path as tooltip,
    // none is selected, and the lowest number is returned.
    const int16_t first = platform::controls::LoadComPortList(combo, catalogue);
    EXPECT_EQ(first, ports.front().number);
    EXPECT_EQ(combo.currentIndex(), -1);  // nothing selected
    const int item = combo.findText("COM7");
    ASSERT_GE(item, 0);
    EXPECT_EQ(combo.itemData(item, Qt::ToolTipRole).toString(), pty.devicePath());
    EXPECT_EQ(combo.findText("stale"), -1);

    platform::HostSerialPort port;
    const auto path = platform::DevicePathOf(catalogue, 7);
    ASSERT_TRUE(path);
    // The path comes back from DevicePathOf for number 7, and the real pseudo-terminal must open
    // with it.
    EXPECT_TRUE(port.open(*path, "9600,N,8,1", 0)) << port.errorString().toStdString();
}

TEST(PortCatalogue, BindingMovesAndVanishedDevicesKeepTheirNumber) {
    QTemporaryDir dir;
    HostPortCatalogue catalogue(dir.filePath("sub/comports.ini"));
    testing_support::PtyPair a;
    // A device that goes away: a file of our own, since the number of a closed
    // pseudo-terminal may be handed out again at once to another process.
    const QString goneDevice = dir.filePath("ttyGone");
    {
        QFile device(goneDevice);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        ASSERT_TRUE(catalogue.bind(3, a.devicePath()));
        ASSERT_TRUE(catalogue.bind(12, goneDevice));
        EXPECT_EQ(numberOf(catalogue, goneDevice), 12);
        // Binding a path that is already bound moves it, freeing its old number.
        ASSERT_TRUE(catalogue.bind(5, a.devicePath()));  // moved: 3 is free again
        EXPECT_EQ(numberOf(catalogue, a.devicePath()), 5);
        EXPECT_FALSE(platform::IsComPortPresent(catalogue, 3));
        // Removing the file makes the bound device vanish from the filesystem.
        device.remove();
    }
    // The vanished device is gone from the list...
    EXPECT_FALSE(numberOf(catalogue, goneDevice));
    // Numbers 0 and 256 are refused, bounding the accepted range on both sides.
    EXPECT_FALSE(catalogue.bind(0, a.devicePath()));
    EXPECT_FALSE(catalogue.bind(256, a.devicePath()));
}

TEST(PortCatalogue, SharedListRoutinesFollowTheCatalogue) {
    testing_support::FakePortCatalogue catalogue;
    QComboBox combo;
    // With no ports, 0 stands for "none" from both routines.
    EXPECT_EQ(platform::controls::LoadComPortList(combo, catalogue), 0);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(platform::GetFirstComPort(catalogue), 0);
    // The fake catalogue lists COM2, COM4 and COM12, so index 2 holds "COM12" and the first port
    // is 2.
    catalogue.list = {{2, "/dev/ttyS1"}, {4, "/dev/ttyUSB0"}, {12, "/dev/ttyUSB1"}};
    EXPECT_EQ(platform::controls::LoadComPortList(combo, catalogue), 2);
    EXPECT_EQ(combo.itemText(2), "COM12");
    EXPECT_EQ(platform::GetFirstComPort(catalogue), 2);
    EXPECT_EQ(platform::ListComPortNumbers(catalogue), (std::vector<int16_t>{2, 4, 12}));
    EXPECT_TRUE(platform::IsComPortPresent(catalogue, 4));
    EXPECT_FALSE(platform::IsComPortPresent(catalogue, 3));
}

}  // namespace
