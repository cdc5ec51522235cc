// How long the channel grid takes to rebuild (ShowListByData) and to refresh
// (ReShowListByData) the normal page with all 758 channels, repaint included.
#include "config/app_state.h"
#include "config/band_limits.h"
#include "config/hyper_channels.h"
#include "shell/ChannelGrid.h"
#include "support/scripted_prompts.h"

#include "qt_benchmark_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct FullTable {
    std::unique_ptr<config::AppState> state = std::make_unique<config::AppState>();
    testing_support::ScriptedPrompts prompts;
    std::unique_ptr<shell::ChannelGrid> grid;

    FullTable() {
        config::SetRangeDescriptions(state->Ranges, 0);
        config::InitHyperRanges(state->Hyper);
        state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
        state->CurFileName = QStringLiteral("new.dat");
        for (int n = 1; n <= config::kMaxChannels; ++n) {
            config::ChannelRecord& c = state->ChannelTable[static_cast<std::size_t>(n - 1)];
            c.Number = static_cast<int16_t>(config::kMaxChannels + 1 - n);  // reverse order
            c.InUse = 1;
            c.RxFreq.assign(QByteArray::number(14000000 + n * 1250).rightJustified(9, '0'));
            c.TxOffset.assign("000060000");
            c.ShiftDir = static_cast<int16_t>(n % 3);
            c.Name.assign("CH");
            c.RxToneType = static_cast<int16_t>(n % 3);
            c.TxToneType = static_cast<int16_t>((n + 1) % 3);
            c.RxDcs = static_cast<int16_t>(n % 512);
            c.OptSignal = static_cast<int16_t>(n % 4);
        }
        state->CurConfig.ChannelCount = config::kMaxChannels;
        grid = std::make_unique<shell::ChannelGrid>(*state, prompts, platform::TextCodec());
        grid->resize(1400, 800);
        grid->show();
        grid->ShowListByData();
        QApplication::processEvents();
    }
};

void BM_ShowListByData(benchmark::State& s) {
    FullTable t;
    for (auto _ : s) {
        t.grid->ShowListByData();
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
