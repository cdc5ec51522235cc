// The port list of the settings tool's window: the saved port, the first listed one in
// its place, Windows 6.0's fixed list, the user's choice and the re-scan.
#include "tool_fixture.h"

#include "platform/controls/combo_fill.h"
#include "support/dialog_probe.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace cfgtool_tests;
using cfgtool::kComPortKey;

// A saved port is used only when it is among the listed ports. A text, negative, zero or
// over-16-bit value falls back to the first listed port. In every case the chosen port is written
// back.
TEST(SettingsToolPorts, StartUpSelectsTheSavedPortOrTheFirstListed) {
    struct Case {
        const char* name;
        std::optional<QString> saved;  // nothing: no settings file
        std::initializer_list<int> listed;
        QString selected;
        int16_t port;
    };
    const Case cases[] = {
        {"saved port listed", "3", {1, 3}, "COM3", 3},
        {"saved port gone", "3", {1, 4}, "COM1", 1},
        {"no file", std::nullopt, {2, 5}, "COM2", 2},
        {"not a number", "abc", {2, 5}, "COM2", 2},
        {"negative", "-3", {2, 5}, "COM2", 2},
        {"beyond 16 bits", "70000", {2, 5}, "COM2", 2},
        {"zero", "0", {2, 5}, "COM2", 2},
    };
    for (const Case& c : cases) {
        ToolFixture f;
        if (c.saved)
            f.setSetting(kComPortKey, *c.saved);
        // The list is emptied so that only this case's ports are listed.
        f.ports.list.clear();
        for (int n : c.listed)
            f.ports.list.push_back({n, QStringLiteral("/dev/ttyS%1").arg(n)});
        f.open();
        EXPECT_EQ(f.portList()->currentText(), c.selected) << c.name;
        EXPECT_EQ(f.tool->PortNumber, c.port) << c.name;
        EXPECT_EQ(f.setting(kComPortKey), QString::number(c.port)) << c.name;
    }
}

// With no ports listed, nothing is selected and the port is 0. The file's modification time proves
// it was not rewritten, and without a file none is created.
TEST(SettingsToolPorts, NoPortListedLeavesTheFileAlone) {
    ToolFixture f;
    f.setSetting(kComPortKey, "3");
    const QDateTime written = QFileInfo(cfgtool::ToolSettingsFile(f.dir.path())).lastModified();
    f.open();
    EXPECT_EQ(f.portList()->count(), 0);
    EXPECT_EQ(f.portList()->currentIndex(), -1);
    EXPECT_EQ(f.tool->PortNumber, 0);
    EXPECT_EQ(f.setting(kComPortKey), "3");
    EXPECT_EQ(QFileInfo(cfgtool::ToolSettingsFile(f.dir.path())).lastModified(), written);

    ToolFixture none;
    none.open();
    EXPECT_FALSE(none.settingsFileExists());
}

// On OS version 6.0 the list is always COM1–COM256, whatever the catalogue holds. Saved values 0
// and 300 fall outside it and select nothing, and the re-scan timer is not started.
TEST(SettingsToolPorts, Windows60OffersComOneTo256WithoutReScan) {
    struct Case {
        const char* saved;
        QString selected;
        int16_t port;
    };
    for (const Case& c : {Case{"0", "", 0}, Case{"12", "COM12", 12}, Case{"300", "", 0}}) {
        ToolFixture f;
        f.facts.os = {true, 6, 0};
        f.setPorts({1});  // the catalogue does not count there
        f.setSetting(kComPortKey, c.saved);
        f.open();
        const QStringList items = ComboItems(f.portList());
        ASSERT_EQ(items.size(), 256) << c.saved;
        EXPECT_EQ(items.front(), "COM1");
        EXPECT_EQ(items.back(), "COM256");
        EXPECT_EQ(f.portList()->currentText(), c.selected) << c.saved;
        EXPECT_EQ(f.tool->PortNumber, c.port) << c.saved;
        EXPECT_FALSE(f.find<QTimer>("ReShowComPortTimer")->isActive());
    }
}

// Opening saves the first listed port, and selecting index 1 saves its number, 12, at once.
TEST(SettingsToolPorts, TheUsersChoiceIsSaved) {
    ToolFixture f;
    f.setPorts({1, 12});
    f.open();
    EXPECT_EQ(f.setting(kComPortKey), "1");
    platform::controls::SelectComboIndex(f.portList(), 1);
    EXPECT_EQ(f.tool->PortNumber, 12);
    EXPECT_EQ(f.setting(kComPortKey), "12");
}

// The re-scan runs every 1000 ms. Writing 77 to the file first shows that a tick writes only when
// the selection has to change.
TEST(SettingsToolPorts, ReScanFollowsThePortsAndWritesOnlyChanges) {
    ToolFixture f;
    f.setPorts({1, 3, 4});
    f.setSetting(kComPortKey, "4");
    f.open();
    const auto* timer = f.find<QTimer>("ReShowComPortTimer");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    // Nothing changed: the list stays as it is and nothing is written.
    f.setSetting(kComPortKey, "77");
    f.tick();
    EXPECT_EQ(f.setting(kComPortKey), "77");
    EXPECT_EQ(f.portList()->currentText(), "COM4");

    // A port appears: the selection stays, still nothing written.
    f.setPorts({1, 2, 3, 4});
    f.tick();
    EXPECT_EQ(ComboItems(f.portList()), QStringList({"COM1", "COM2", "COM3", "COM4"}));
    EXPECT_EQ(f.portList()->currentText(), "COM4");
    EXPECT_EQ(f.setting(kComPortKey), "77");

    // The selected port is pulled out: the first port, saved.
    f.setPorts({1, 2, 3});
    f.tick();
    EXPECT_EQ(f.portList()->currentText(), "COM1");
    EXPECT_EQ(f.tool->PortNumber, 1);
    EXPECT_EQ(f.setting(kComPortKey), "1");

    // Every port gone: no selection, no port.
    f.setPorts({});
    f.tick();
    EXPECT_EQ(f.portList()->count(), 0);
    EXPECT_EQ(f.tool->PortNumber, 0);

    // One comes back.
    f.setPorts({6});
    f.tick();
    EXPECT_EQ(f.portList()->currentText(), "COM6");
    EXPECT_EQ(f.setting(kComPortKey), "6");
}

}  // namespace
