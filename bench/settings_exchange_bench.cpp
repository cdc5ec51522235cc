// The dealer tool's full read and full write through the real serial port class over a
// pseudo-terminal, against the simulated radio paced at 9600 baud. Reports the elapsed
// time against the time the exchanged bytes need on the wire.
#include "cfgtool/exchange_fixture.h"
#include "link/reply_timer.h"
#include "platform/serial_port.h"
#include "support/event_wait.h"
#include "support/pty_radio.h"

#include "qt_benchmark_main.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

using namespace cfgtool_tests;

// A complete rig for one run. Members are built in declaration order, so the radio exists before
// the pty, the pty before the port list, and the tool before the exchange that refers to it.
struct PacedExchange {
    QTemporaryDir dir;
    FakeSystemFacts facts;
    ScriptedPrompts prompts;
    FakePortCatalogue ports;
    SimulatedRadio radio;
    PtyRadio line{radio, /*paced=*/true};
    platform::HostSerialPort port;
    radiolink::QtReplyTimer timer;
    FakeHost host;
    std::optional<cfgtool::SettingsTool> tool;
    std::optional<cfgtool::SettingsExchange> exchange;

    PacedExchange() {
        // Prepares the simulated radio's information area through InfoArea before anything
        // connects.
        line.withRadio([](SimulatedRadio& r) { InfoArea{r.memory}.layout2(0); });
        // The catalogue offers the pty's device as port 4, which the tool then selects.
        ports.list = {{4, line.devicePath()}};
        // OK boxes are acknowledged, so the completion message does not block the exchange.
        prompts.acknowledgeOkBoxes();
        tool.emplace(dir.path(), cfgtool::ToolServices{facts, prompts, ports, port, timer});
        tool->PortNumber = 4;
        exchange.emplace(*tool, host);
    }
};

// Each iteration builds a fresh rig, so no radio state carries over. The benchmarks below run it
// once.
void run(benchmark::State& state, bool write) {
    for (auto _ : state) {
        PacedExchange x;
        if (!x.line.ok()) {
            state.SkipWithError("no pseudo-terminal");
            return;
        }
        QElapsedTimer elapsed;
        elapsed.start();
        // Write is Command2 and read is Command1. The click starts the exchange, and WaitFor lets
        // it run to the end.
        write ? x.exchange->Command2_Click() : x.exchange->Command1_Click();
        const bool done = WaitFor([&] { return x.tool->Link.SettingsMode == 0; }, 120'000);
        const double seconds = elapsed.nsecsElapsed() / 1e9;
        const double wire = x.line.wireTime().count();
        const QString expected = write ? QStringLiteral("Write Complete!")
                                       : QStringLiteral("Read Complete!");
        // A timeout, or any message list other than exactly the one completion text, skips the run
        // instead of recording a time.
        if (!done || x.prompts.messageTexts() != std::vector<QString>{expected}) {
            state.SkipWithError("the exchange did not complete as planned");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["elapsed_s"] = seconds;
        state.counters["wire_s"] = wire;
        // For example, 12 s elapsed against 10 s on the wire gives a ratio of 1.2.
        state.counters["ratio"] = seconds / wire;
    }
}

void BM_ToolReadOverPty(benchmark::State& state) { run(state, false); }
void BM_ToolWriteOverPty(benchmark::State& state) { run(state, true); }

// With UseManualTime the reported time is the one passed to SetIterationTime, so building the rig
// is left out.
BENCHMARK(BM_ToolReadOverPty)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolWriteOverPty)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN()
