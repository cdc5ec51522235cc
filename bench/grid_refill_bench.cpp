// How long the channel grid takes to rebuild (ShowListByData) and to refresh
// (ReShowListByData) the normal page with all 758 channels, repaint included.
#include "config/app_state.h"
#include "config/band_limits.h"
#include "config/hyper_channels.h"
#include "shell/ChannelGrid.h"
#include "support/full_channel_table.h"
#include "support/scripted_prompts.h"

#include "qt_benchmark_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One full table and a grid that has already been filled; each iteration then times only the
// rebuild or refresh.
struct FullTable {
    std::unique_ptr<config::AppState> state = std::make_unique<config::AppState>();
    testing_support::ScriptedPrompts prompts;
    std::unique_ptr<shell::ChannelGrid> grid;

    FullTable() {
        // Ranges and hyper ranges are set before the channels are filled and the grid is created.
        config::SetRangeDescriptions(state->Ranges, 0);
        config::InitHyperRanges(state->Hyper);
        state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
        state->CurFileName = QStringLiteral("new.dat");
        testing_support::FillEveryChannel(*state);
        grid = std::make_unique<shell::ChannelGrid>(*state, prompts, platform::TextCodec());
        // A fixed size keeps the painted area the same from run to run.
        grid->resize(1400, 800);
        grid->show();
        grid->ShowListByData();
        // The first fill and its paint happen outside the timing.
        QApplication::processEvents();
    }
};

void BM_ShowListByData(benchmark::State& s) {
    FullTable t;
    for (auto _ : s) {
        t.grid->ShowListByData();
        // Handling events inside the loop makes the repaint the rebuild queues part of the
        // measured time.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShowListByData)->Unit(benchmark::kMillisecond);

void BM_ReShowListByData(benchmark::State& s) {
    FullTable t;
    for (auto _ : s) {
        t.grid->ReShowListByData();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReShowListByData)->Unit(benchmark::kMillisecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN()
