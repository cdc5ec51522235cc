// One read and one write of the tool through the real serial port class, over a
// pseudo-terminal; the reply timer waits for the line to settle, so a loaded machine
// cannot make the radio's answer late.
#include "exchange_fixture.h"

#include "support/event_wait.h"
#include "support/pty_radio.h"
#include "support/settled_line.h"

#include <gtest/gtest.h>

namespace {

using namespace cfgtool_tests;

struct PtyExchange {
    QTemporaryDir dir;
    FakeSystemFacts facts;
    ScriptedPrompts prompts;
    FakePortCatalogue ports;
    SimulatedRadio radio;
    PtyRadio line{radio};
    SettledLine settled{line};
    FakeHost host;
    std::optional<cfgtool::SettingsTool> tool;
    std::optional<cfgtool::SettingsExchange> exchange;

    PtyExchange() {
        line.withRadio([](SimulatedRadio& r) { InfoArea{r.memory}.layout2(1); });
        ports.list = {{4, line.devicePath()}};
        prompts.acknowledgeOkBoxes();
        tool.emplace(dir.path(), cfgtool::ToolServices{facts, prompts, ports, settled.port, settled.timer});
        tool->PortNumber = 4;
        exchange.emplace(*tool, host);
    }
    void waitIdle() {
        EXPECT_TRUE(WaitFor([this] { return tool->Link.SettingsMode == 0; }));
    }
};

TEST(SettingsExchangeOverPty, ReadAndWrite) {
    PtyExchange x;
    ASSERT_TRUE(x.line.ok());
    x.exchange->Command1_Click();
    x.waitIdle();
    EXPECT_EQ(x.prompts.messageTexts(), std::vector<QString>{"Read Complete!"});
    EXPECT_EQ(x.tool->Data.Band, 1);

    x.host.onTake = [&x] { x.tool->Data.DealerCode = "PTY"; };
    x.exchange->Command2_Click();
    x.waitIdle();
    EXPECT_EQ(x.prompts.messageTexts(),
              (std::vector<QString>{"Read Complete!", "Write Complete!"}));
    x.line.withRadio([](SimulatedRadio& r) {
        EXPECT_EQ(r.count(FrameKind::Write), 10);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(r.memory.data()) + 0x80, 4),
                  QByteArray("PTY\0", 4));
    });
    EXPECT_FALSE(x.settled.port.isOpen());
}

}  // namespace
