// Operations that touch the whole channel table: the modified check with every channel
// in another slot, a save and an open of 758 channels, and the reference repairs.
#include "config/app_state.h"
#include "config/channel_repairs.h"
#include "config/data_file.h"
#include "config/defaults.h"
#include "config/modified.h"
#include "config/new_file_data.h"
#include "support/fake_platform.h"
#include "support/recording_hooks.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A document with all 758 channels.
std::unique_ptr<config::AppState> FullDocument() {
    auto state = std::make_unique<config::AppState>();
    config::InitHyperRanges(state->Hyper);
    config::SetRangeDescriptions(state->Ranges, 0);
    state->NoInitTemplate = 1;
    config::NewFileData(*state);
    state->CurConfig.ChannelCount = 0;
    for (int n = 1; n <= config::kMaxChannels; ++n)
        config::AddChannel(*state, n, QString::number(136 + n % 38), 0, 0);
    config::SnapshotToSaved(*state);
    return state;
}

void IsModifiedReversedTable(benchmark::State& bench) {
    auto state = FullDocument();
    std::reverse(state->ChannelTable.begin(), state->ChannelTable.end());
    for (auto _ : bench)
        benchmark::DoNotOptimize(config::IsModified(*state));
}
BENCHMARK(IsModifiedReversedTable)->Unit(benchmark::kMillisecond);

void SaveAndOpen758Channels(benchmark::State& bench) {
    auto state = FullDocument();
    QTemporaryDir dir;
    state->CurFileName = dir.filePath(QStringLiteral("full.dat"));
    testing_support::ScriptedPrompts prompts;  // any message would be a failure
    testing_support::RecordingProcesses processes;
    testing_support::RecordingHooks hooks;
    for (auto _ : bench) {
        config::SaveFile(*state, prompts);
        config::OpenFile(*state, state->CurFileName, prompts, processes, hooks);
    }
}
BENCHMARK(SaveAndOpen758Channels)->Unit(benchmark::kMillisecond);

void RepairAllReferences(benchmark::State& bench) {
    auto state = FullDocument();
    testing_support::RecordingHooks hooks;
    for (auto _ : bench) {
        state->CurConfig.BandRec[0].BandSettings[4] = 900;  // missing: scans the whole table
        config::RepairChannelRefs(*state);
        config::RepairToneRefs(*state, hooks);
    }
}
BENCHMARK(RepairAllReferences)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
