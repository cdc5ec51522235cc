// A full read and a full write of a fully populated radio, through the real serial port
// class over a pseudo-terminal, against the simulated radio paced at 9600 baud. Reports
// the elapsed time against the time the exchanged bytes need on the wire.
#include "link/reply_timer.h"
#include "platform/serial_port.h"
#include "support/event_wait.h"
#include "support/image_fixture.h"
#include "support/link_fixture.h"
#include "support/pty_radio.h"

#include "qt_benchmark_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

using namespace testing_support;

// Every channel, limit channel, 2-tone and 5-tone entry in use.
void populate(LinkFixture& f) {
    f.state->CurConfig.ChannelCount = 0;
    for (int n = 1; n <= config::kMaxChannels; ++n)
        f.state->ChannelTable[f.state->CurConfig.ChannelCount++] = DefaultChannel(n);
    for (int j = 0; j < config::kLimitChannels; ++j)
        f.state->CurConfig.LimitChannel[j] = DefaultChannel(j + 1);
    f.radio.memory.assign(0x8000, 0x00);  // usage bits clear: every entry in use
}

void run(benchmark::State& state, int32_t mode) {
    for (auto _ : state) {
        LinkFixture f;
        populate(f);
        PtyRadio line(f.radio, /*paced=*/true);
        platform::HostSerialPort port;
        radiolink::QtReplyTimer timer;
        f.ports.list = {{1, line.devicePath()}};
        radiolink::CommEngine engine(*f.state, *f.comm, f.session,
                                     {port, f.ports, timer, f.prompts, f.facts, f.text, f.password,
                                      f.exchangeEnded(f.prompts)});
        f.session.CommMode = mode;
        if (!engine.OpenCommPort() || (mode == radiolink::ModeWrite && !engine.PrepareWrite())) {
            const auto shown = f.messages();
            state.SkipWithError(("the exchange did not start: " +
                                 (shown.empty() ? QString() : shown.back())).toStdString().c_str());
            return;
        }
        if (mode == radiolink::ModeRead)
            engine.PrepareRead();
        QElapsedTimer elapsed;
        elapsed.start();
        engine.StartProgramSession();
        const bool done = WaitFor([&] { return f.session.CommMode == radiolink::ModeIdle; }, 600'000);
        const double seconds = elapsed.nsecsElapsed() / 1e9;
        const double wire = line.wireTime().count();
        const int expected = mode == radiolink::ModeRead ? 1 + 2046 : 2032;
        int blocks = 0;
        line.withRadio([&](SimulatedRadio& r) {
            blocks = r.count(mode == radiolink::ModeRead ? FrameKind::Read : FrameKind::Write);
        });
        if (!done || f.messages().size() != 1 || blocks != expected) {
            state.SkipWithError("the exchange did not complete as planned");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["elapsed_s"] = seconds;
        state.counters["wire_s"] = wire;
        state.counters["ratio"] = seconds / wire;
        state.counters["blocks"] = blocks;
    }
}

void BM_FullReadOverPty(benchmark::State& state) { run(state, radiolink::ModeRead); }
void BM_FullWriteOverPty(benchmark::State& state) { run(state, radiolink::ModeWrite); }

BENCHMARK(BM_FullReadOverPty)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullWriteOverPty)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN()
