// How long the batch editor takes to load and paint for the first time with every ID list
// full (16 DTMF codes, 24 two-tone entries, 100 five-tone codes in use), its two tone lists
// of 1077 items, and every item selected, so that loading writes the selection file 19
// times.
#include "channels/FrmCHBatch.h"
#include "config/app_state.h"
#include "config/defaults.h"
#include "support/recording_hooks.h"
#include "support/scripted_prompts.h"
#include "support/scripted_random.h"

#include "qt_benchmark_main.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<config::AppState> FullSignalling() {
    auto state = std::make_unique<config::AppState>();
    state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
    config::SetConfigDefaults(state->CurConfig);
    config::SetRangeDescriptions(state->Ranges, 0);
    config::SignalRecord& signal = state->CurConfig.Signal;
    for (config::DtmfCode& code : signal.Dtmf.Code)
        code.Len = 4;
    for (config::TwoToneEntry& entry : signal.TwoTone.Entry)
        entry.Flag = 0;
    for (config::ToneCode& code : signal.FiveTone.List)
        code.Flag = 0;
    return state;
}

void BM_LoadAndPaintBatchEditor(benchmark::State& s) {
    const auto state = FullSignalling();
    testing_support::RecordingHooks hooks;
    testing_support::ScriptedPrompts prompts;
    testing_support::ScriptedRandomNumbers random;
    QTemporaryDir programDir;
    channels::BatchItemFlags flags{};
    channels::DefaultBatchFlags(flags);
    for (auto _ : s) {
        channels::FrmCHBatch dialog(*state, hooks, flags, programDir.path(), prompts, random);
        const QPixmap painted = dialog.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_LoadAndPaintBatchEditor)->Unit(benchmark::kMillisecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN();
