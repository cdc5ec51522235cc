// How long the batch editor's Apply takes: every item over 1..758 into an empty table
// (758 channels made), and clearing outside 1..10 on a full table (748 deletions); each
// with a main window stand-in that does nothing and with the channel grid's refill.
#include "channels/batch_apply.h"
#include "config/app_state.h"
#include "config/band_limits.h"
#include "config/channel_vocabulary.h"
#include "config/defaults.h"
#include "config/frequency_text.h"
#include "config/hyper_channels.h"
#include "config/main_window_hooks.h"
#include "config/ui_language.h"
#include "shell/ChannelGrid.h"
#include "support/recording_hooks.h"
#include "support/scripted_prompts.h"
#include "support/scripted_random.h"

#include "qt_benchmark_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using channels::Stepping;

// The main window's redraw as the channel grid does it, painted.
class GridHooks : public config::MainWindowHooks {
public:
    // The grid is held by reference, so it must outlive these hooks; Document declares grid before
    // gridHooks, so the hooks are destroyed first.
    explicit GridHooks(shell::ChannelGrid& grid) : grid_(grid) {}
    // The refill is followed by processEvents so that the paint it leaves pending is handled
    // before Apply returns and is counted in the timed step.
    void ReShowListByData() override {
        grid_.ReShowListByData();
        QApplication::processEvents();
    }
    // This redraw is left empty, so only the list refill adds grid cost to the timing.
    void ReShowGrid(int16_t, int16_t, int16_t) override {}

private:
    shell::ChannelGrid& grid_;
};

// Holds one configured document and both hook choices; apply() runs the batch editor's Apply
// against whichever hooks the benchmark argument picked.
struct Document {
    std::unique_ptr<config::AppState> state = std::make_unique<config::AppState>();
    testing_support::ScriptedPrompts prompts;
    testing_support::ScriptedRandomNumbers random{{0.25, 0.75}};
    testing_support::RecordingHooks quietHooks;
    std::unique_ptr<shell::ChannelGrid> grid;
    std::unique_ptr<GridHooks> gridHooks;
    // Value-initialised, so every item flag starts at zero; the clearing benchmark leaves them
    // that way and relies on the range values alone.
    channels::BatchItemFlags items{};
    channels::BatchValues values;

    // With withGrid false, grid and gridHooks stay null and hooks() falls back to quietHooks.
    explicit Document(bool withGrid) {
        // Ranges and hyper ranges must be set up here because apply() builds its FrequencyChecks
        // from them.
        config::SetRangeDescriptions(state->Ranges, 0);
        config::InitHyperRanges(state->Hyper);
        state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
        state->CurFileName = QStringLiteral("new.dat");
        const config::LangLookup lang = config::LangLookupOf(state->Language);
        // One language text heads the CTCSS texts and another heads the DCS texts, so index 0 is
        // the first language text and indexes 1 onward are CTCSS tones.
        values.ToneItems = QStringList{lang(4070)} + config::CtcssToneTexts() +
                           QStringList{lang(4030)} + config::DcsEditorTexts();
        // The grid is sized, shown, filled and its events handled once, outside the timing, so no
        // iteration pays for the first layout or paint.
        if (withGrid) {
            grid = std::make_unique<shell::ChannelGrid>(*state, prompts, platform::TextCodec());
            grid->resize(1400, 800);
            grid->show();
            grid->ShowListByData();
            QApplication::processEvents();
            gridHooks = std::make_unique<GridHooks>(*grid);
        }
    }

    config::MainWindowHooks& hooks() {
        // The cast gives both branches of the conditional the common base type; without it
        // GridHooks and RecordingHooks have no common type.
        return gridHooks ? static_cast<config::MainWindowHooks&>(*gridHooks) : quietHooks;
    }

    void apply() {
        // The checks are rebuilt on every call, inside the timed region, from the current ranges
        // and language.
        const config::FrequencyChecks checks(state->Ranges, state->Hyper, prompts,
                                             config::LangLookupOf(state->Language));
        channels::ApplyBatch(*state, items, values, checks, random, hooks());
    }
};

void EveryItem(Document& d) {
    // Sets every item flag to 1, then gives each item a value so that no selected item is left
    // without input.
    d.items.fill(1);
    channels::BatchValues& v = d.values;
    v.RxStart = QStringLiteral("136.00000");
    v.RxStep = QStringLiteral("12.5");
    v.TxMode = 1;
    v.TxOffset = QStringLiteral("0.60000");
    v.Decode = {1, false, QStringLiteral("3"), Stepping::Up};
    v.EncodeEqualsDecode = false;
    v.Encode = {0, true, QStringLiteral("0"), Stepping::Up};
    v.NameMode = 1;
    v.NamePrefix = QStringLiteral("CH");
    v.IdStart = QStringLiteral("001");
    v.IdStep = QStringLiteral("1");
    v.OptSignal = 1;
    v.DtmfId = QStringLiteral("M1");
    v.Squelch = 3;
    v.CustomCtcss = QStringLiteral("88.5");
    // The chained assignment switches on all three options at once.
    v.TxInhibit = v.Compander = v.Reverse = true;
}

void BM_ApplyEveryItemIntoEmptyTable(benchmark::State& s) {
    // Arg(0) runs without the grid and Arg(1) with it.
    Document d(s.range(0) != 0);
    EveryItem(d);
    for (auto _ : s) {
        s.PauseTiming();
        // Zeroing the count empties the table untimed, so each Apply starts from an empty table
        // and has to create every channel again.
        d.state->CurConfig.ChannelCount = 0;
        s.ResumeTiming();
        d.apply();
    }
    // This is checked once after the loop, so it reflects only the last iteration.
    if (d.state->CurConfig.ChannelCount != config::kMaxChannels)
        s.SkipWithError("not every channel was made");
}
BENCHMARK(BM_ApplyEveryItemIntoEmptyTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ApplyClearingOutside1To10(benchmark::State& s) {
    Document d(s.range(0) != 0);
    // Apply works on channels 1 to 10 only, and ClearOutside deletes the rest.
    d.values.AllChannels = false;
    d.values.First = QStringLiteral("1");
    d.values.Last = QStringLiteral("10");
    d.values.ClearOutside = true;
    for (auto _ : s) {
        s.PauseTiming();
        d.state->CurConfig.ChannelCount = 0;
        // The table is refilled untimed with kMaxChannels channels, so each Apply deletes 748 of
        // the 758 channels.
        for (int n = 1; n <= config::kMaxChannels; ++n)
            config::AddChannel(*d.state, n, QStringLiteral("145"), 0, 0);
        s.ResumeTiming();
        d.apply();
    }
    // 758 channels minus 748 deletions leaves 10.
    if (d.state->CurConfig.ChannelCount != 10)
        s.SkipWithError("the table was not cleared to 10 channels");
}
BENCHMARK(BM_ApplyClearingOutside1To10)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN()
