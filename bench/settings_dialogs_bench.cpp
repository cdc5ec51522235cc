// How long the scan and alert settings dialogs take to build and load with all 758
// channels in the table, numbered in descending slot order, so their channel lists must
// be sorted.
#include "channels/FrmScan.h"
#include "config/app_state.h"
#include "config/defaults.h"
#include "settings/FrmAlert.h"

#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds the state shared by both benchmarks. Every channel from kMaxChannels down to 1 is added
// with the same text, so the table holds them in descending number order.
std::unique_ptr<config::AppState> FullTable() {
    auto state = std::make_unique<config::AppState>();
    state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
    config::SetConfigDefaults(state->CurConfig);
    for (int n = config::kMaxChannels; n >= 1; --n)
        config::AddChannel(*state, n, QStringLiteral("145"), 0, 0);
    // Scan and alert selections are set before either dialog loads them.
    state->CurConfig.Signal.Scan.ScanMode = 1;
    state->CurConfig.Signal.Scan.PriorityMode = 3;
    state->CurConfig.Signal.Scan.Priority1 = 400;
    state->CurConfig.Signal.Alert.EmergencyChannel = 700;
    return state;
}

// Each iteration builds one dialog from the same unchanged state and destroys it at the end of the
// loop body, so construction, load and teardown are all timed.
void BM_LoadScanDialog(benchmark::State& s) {
    const auto state = FullTable();
    for (auto _ : s) {
        channels::FrmScan dialog(state->CurConfig.Signal.Scan, state->ChannelTable,
                                 state->CurConfig.ChannelCount, state->Language);
        // Keeps the dialog's construction from being optimised away.
        benchmark::DoNotOptimize(&dialog);
    }
}
BENCHMARK(BM_LoadScanDialog)->Unit(benchmark::kMillisecond);

void BM_LoadAlertDialog(benchmark::State& s) {
    const auto state = FullTable();
    // The alert dialog also takes the DTMF and five-tone records from the same signal settings.
    const config::SignalRecord& signal = state->CurConfig.Signal;
    for (auto _ : s) {
        settings::FrmAlert dialog(state->CurConfig.Signal.Alert, signal.Dtmf, signal.FiveTone,
                                  state->ChannelTable, state->CurConfig.ChannelCount,
                                  state->Language);
        benchmark::DoNotOptimize(&dialog);
    }
}
BENCHMARK(BM_LoadAlertDialog)->Unit(benchmark::kMillisecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN();
