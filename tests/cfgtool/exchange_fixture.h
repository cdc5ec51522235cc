#pragma once
// The tool's exchange over a simulated radio on a virtual clock, with a stand-in for the
// main window that counts what the exchange asks of it. The radio's information area is
// built from named fields.
#include "cfgtool/settings_link.h"
#include "cfgtool/settings_tool.h"
#include "support/fake_platform.h"
#include "support/fake_ports.h"
#include "support/scripted_prompts.h"
#include "support/simulated_port.h"
#include "support/simulated_radio.h"
#include "support/tool_records.h"
#include "support/virtual_clock.h"

#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace cfgtool_tests {

using namespace testing_support;

// A radio's information area 0x20-0xFF.
struct InfoArea {
    std::vector<uint8_t>& memory;

    void put(int address, QByteArrayView bytes) {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            memory[address + i] = static_cast<uint8_t>(bytes[i]);
    }
    // A text field: the bytes, then 0x00 up to the width.
    void text(int address, QByteArrayView bytes, int width) {
        put(address, QByteArray(width, '\0'));
        put(address, bytes.first(std::min<qsizetype>(bytes.size(), width)));
    }
    // Layout 1: "WM319KE" at 0x21, band at 0x29.
    void layout1(uint8_t band) {
        put(0x20, QByteArray(16, '\0'));
        put(0x21, "WM319KE");
        memory[0x29] = band;
    }
    // Layout 2: "319KEN" at 0x26, band at 0x2D.
    void layout2(uint8_t band) {
        put(0x20, QByteArray(16, '\0'));
        put(0x26, "319KEN");
        memory[0x2D] = band;
    }
    void flags(uint8_t features, uint8_t remote) {
        memory[0x2E] = features;
        memory[0x2F] = remote;
    }
    void password(QByteArrayView p) { text(0x6C, p, 4); }
    void question(QByteArrayView q) { text(0xE0, q, 16); }
    void answer(QByteArrayView a) { text(0xF0, a, 8); }
};

struct FakeHost : cfgtool::SettingsHost {
    int shows = 0;
    int takes = 0;
    int refills = 0;
    int16_t refillResult = 0;
    std::function<void()> onTake;  // runs inside GetDataByShow
    // The dealer at the protection dialogs: each call takes the next scripted outcome.
    std::function<bool()> onNew = [] { return false; };
    std::function<bool()> onProve = [] { return false; };
    int newDialogs = 0;
    int proofs = 0;
    void ShowByData() override { ++shows; }
    void GetDataByShow() override {
        ++takes;
        if (onTake)
            onTake();
    }
    int16_t RefillComPortList() override {
        ++refills;
        return refillResult;
    }
    bool NewProtectPassword() override {
        ++newDialogs;
        return onNew();
    }
    bool SetProtectPassword() override {
        ++proofs;
        return onProve();
    }
};

struct ExchangeFixture : ToolRecords {
    SimulatedRadio radio;
    InfoArea area{radio.memory};
    FakeHost host;
    std::optional<cfgtool::SettingsExchange> exchange;

    ExchangeFixture() {
        ports.list.push_back({3, QStringLiteral("/dev/ttyS3")});
        port.attach(QStringLiteral("/dev/ttyS3"), &radio);
        prompts.acknowledgeOkBoxes();
        area.layout2(0);
        makeTool().PortNumber = 3;
        exchange.emplace(*tool, host);
    }
    // The exchange and the tool go before the radio and the host they talk to.
    ~ExchangeFixture() {
        exchange.reset();
        tool.reset();
    }

    // Runs the line until the exchange is over.
    void settle() {
        clock.runUntil([this] { return tool->Link.SettingsMode == 0 && !timer.isActive(); }, 60'000);
        clock.advance(1000);
    }
    void read() {
        exchange->Command1_Click();
        settle();
    }
    void write() {
        exchange->Command2_Click();
        settle();
    }
    std::vector<QString> messages() const { return prompts.messageTexts(); }
    bool idleAndClosed() const { return tool->Link.SettingsMode == 0 && !port.isOpen(); }

    // The frames as a short list: "F", "R20", "W60", "END".
    QStringList transcript() const {
        QStringList list;
        for (const TranscriptEntry& e : radio.transcript()) {
            switch (e.kind) {
            case FrameKind::FactoryOpening: list << QStringLiteral("F"); break;
            case FrameKind::Read: list << QStringLiteral("R%1").arg(e.address, 2, 16).toUpper(); break;
            case FrameKind::Write: list << QStringLiteral("W%1").arg(e.address, 2, 16).toUpper(); break;
            case FrameKind::End: list << QStringLiteral("END"); break;
            default: list << QStringLiteral("?"); break;
            }
        }
        return list;
    }
};

}  // namespace cfgtool_tests
