// How long the 2-tone editor's OK takes when all 758 channels use an entry that was just
// cleared in the call list: from the click until the window has closed and the channel
// grid has redrawn every row, repaint included.
#include "config/app_state.h"
#include "config/band_limits.h"
#include "config/defaults.h"
#include "config/hyper_channels.h"
#include "config/main_window_hooks.h"
#include "platform/controls/grid_control.h"
#include "settings/Frm2Tone.h"
#include "shell/ChannelGrid.h"
#include "support/scripted_prompts.h"

#include "qt_benchmark_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The main window's redraw as the channel grid does it.
class GridRedraw : public config::MainWindowHooks {
public:
    // Sends the editor's redraw request to the real grid, so the timed OK includes redrawing every
    // row.
    explicit GridRedraw(shell::ChannelGrid& grid) : grid_(grid) {}
    void ReShowListByData() override { grid_.ReShowListByData(); }

private:
    shell::ChannelGrid& grid_;
};

// Built once per benchmark run: all channels are in use and shown in a visible grid.
struct TwoToneChannels {
    std::unique_ptr<config::AppState> state = std::make_unique<config::AppState>();
    testing_support::ScriptedPrompts prompts;
    platform::TextCodec codec;
    std::unique_ptr<shell::ChannelGrid> grid;

    TwoToneChannels() {
        config::SetRangeDescriptions(state->Ranges, 0);
        config::InitHyperRanges(state->Hyper);
        state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
        state->CurFileName = QStringLiteral("new.dat");
        config::SetConfigDefaults(state->CurConfig);
        for (int n = 1; n <= config::kMaxChannels; ++n) {
            config::ChannelRecord& c = state->ChannelTable[static_cast<std::size_t>(n - 1)];
            c.Number = static_cast<int16_t>(n);
            c.InUse = 1;
            // For n = 1 this gives "014001250", so every channel has its own zero-padded
            // nine-digit frequency.
            c.RxFreq.assign(QByteArray::number(14000000 + n * 1250).rightJustified(9, '0'));
            c.TxOffset.assign("000000000");
            c.Name.assign("CH");
            c.OptSignal = 2;
        }
        state->CurConfig.ChannelCount = config::kMaxChannels;
        grid = std::make_unique<shell::ChannelGrid>(*state, prompts, codec);
        grid->resize(1400, 800);
        grid->show();
        // The grid is filled and painted here, so the first timed OK does not pay for its first
        // paint.
        grid->ShowListByData();
        QApplication::processEvents();
    }

    // Entry 5 in use and every channel on it, as before each OK.
    void reset() {
        // Each OK clears the channels' pointer to the entry. Without this reset, later iterations
        // would have nothing to re-point.
        state->CurConfig.Signal.TwoTone.Entry[5] = {0, 600, 0, 10000, 0, {}};
        for (int n = 0; n < config::kMaxChannels; ++n)
            state->ChannelTable[static_cast<std::size_t>(n)].TwoToneId = 5;
    }
};

void BM_TwoToneOkRepointsAllChannels(benchmark::State& s) {
    TwoToneChannels t;
    GridRedraw redraw(*t.grid);
    for (auto _ : s) {
        // Preparing the window and the edit is not timed.
        s.PauseTiming();
        t.reset();
        auto window = std::make_unique<settings::Frm2Tone>(*t.state, redraw, t.state->Language, t.codec);
        window->show();
        auto& cells = *window->findChild<platform::controls::GridControl*>("MSHFlexGrid1");
        // Selects the call-list cell at row 6, column 1, whose text is then cleared for the OK to
        // apply.
        QTest::mouseClick(cells.viewport(), Qt::LeftButton, {}, cells.CellRect(6, 1).center());
        window->findChild<QLineEdit*>("Text1")->clear();
        auto* ok = window->findChild<QPushButton*>("CommandOK");
        QApplication::processEvents();
        s.ResumeTiming();
        // Only the OK click and the events it leaves pending are timed.
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
        s.PauseTiming();
        // Only the first channel is checked as a sample of the re-pointing.
        if (window->isVisible() || t.state->ChannelTable[0].TwoToneId != 0)
            s.SkipWithError("OK did not close the window and re-point the channels");
        // Destroying the window is kept out of the timing as well.
        window.reset();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_TwoToneOkRepointsAllChannels)->Unit(benchmark::kMillisecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN();
