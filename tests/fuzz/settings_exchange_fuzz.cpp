// The dealer tool's exchange fed arbitrary chunks in reads and writes.
//
// A read or a write runs against the simulated radio on a virtual clock, and the input
// plays the line: it injects chunks of any bytes at any moment, lets the radio answer and
// the reply timer run out, and spoils the radio's next answers. Then the radio is left to
// itself.
// Input: one byte (bit 0 write, bit 1 a radio of another model, bit 2 the dealer proves
// the protection answer), then steps until the input ends.
// Properties: the exchange always ends idle with the port closed; nothing is asked for or
// written outside 0x20-0xFF; a read sends no write frame, nor does a write to a radio of
// another model; the reply buffer never passes its size.
#include "cfgtool/settings_link.h"
#include "cfgtool/settings_tool.h"
#include "fuzz_line.h"
#include "fuzz_support.h"
#include "support/fake_platform.h"
#include "support/fake_ports.h"
#include "support/simulated_port.h"
#include "support/simulated_radio.h"
#include "support/virtual_clock.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>

namespace {

using namespace testing_support;

constexpr FrameKind kKinds[] = {FrameKind::FactoryOpening, FrameKind::Read, FrameKind::Write,
                                FrameKind::End};

// The window's part: nothing shown, the protection dialogs answered as the input says.
struct SilentHost : cfgtool::SettingsHost {
    bool proves = false;
    void ShowByData() override {}
    void GetDataByShow() override {}
    int16_t RefillComPortList() override { return 0; }
    bool NewProtectPassword() override { return proves; }
    bool SetProtectPassword() override { return proves; }
};

struct Line {
    VirtualClock clock;
    SimulatedRadio radio;
    SimulatedPort port{clock};
    FakePortCatalogue ports;
    VirtualReplyTimer timer{clock};
    fuzz::SilentPrompts prompts;
    FakeSystemFacts facts;
    SilentHost host;
    std::optional<cfgtool::SettingsTool> tool;
    std::optional<cfgtool::SettingsExchange> exchange;

    Line() {
        ports.list.push_back({3, QStringLiteral("/dev/sim-radio")});
        port.attach(QStringLiteral("/dev/sim-radio"), &radio);
        tool.emplace(fuzz::ScratchDir(), cfgtool::ToolServices{facts, prompts, ports, port, timer});
        tool->PortNumber = 3;
        exchange.emplace(*tool, host);
    }
    bool idle() const { return tool->Link.SettingsMode == 0 && !port.isOpen(); }
};

void PutModel(std::vector<uint8_t>& memory, const char* model) {
    for (int i = 0x20; i < 0x30; ++i)
        memory[static_cast<std::size_t>(i)] = 0;
    for (int i = 0; model[i]; ++i)
        memory[static_cast<std::size_t>(0x26 + i)] = static_cast<uint8_t>(model[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    FuzzedDataProvider input(data + 1, size - 1);
    const bool write = data[0] & 1;
    const bool otherModel = data[0] & 2;

    Line line;
    line.host.proves = data[0] & 4;
    PutModel(line.radio.memory, otherModel ? "319KEX" : "319KEN");
    const std::vector<uint8_t> memoryBefore = line.radio.memory;

    write ? line.exchange->Command2_Click() : line.exchange->Command1_Click();
    for (int steps = 0; steps < 400 && input.remaining_bytes() > 0 && !line.idle(); ++steps) {
        fuzz::PlayLineMove(input.ConsumeIntegralInRange(0, fuzz::kLineMoves - 1), input,
                           {line.port, line.clock, line.radio, kKinds, /*longestChunk=*/160,
                            /*longestDelayMs=*/600});
        FUZZ_CHECK(line.tool->Link.ReplyBuffer.size() <= cfgtool::kReplyCapacity);
    }

    line.clock.runUntil([&] { return line.idle(); }, 3'600'000);
    FUZZ_CHECK(line.idle());
    FUZZ_CHECK(line.tool->Link.ReplyBuffer.size() <= cfgtool::kReplyCapacity);
    for (const TranscriptEntry& e : line.radio.transcript())
        if (e.address >= 0)
            FUZZ_CHECK(e.address >= 0x20 && e.address <= 0xF0);
    if (!write || otherModel) {
        FUZZ_CHECK(line.radio.count(FrameKind::Write) == 0);
        FUZZ_CHECK(line.radio.memory == memoryBefore);
    }
    for (std::size_t a = 0x100; a < memoryBefore.size(); ++a)
        FUZZ_CHECK(line.radio.memory[a] == memoryBefore[a]);
    return 0;
}
