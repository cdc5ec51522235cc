// The 5-tone editor with all 100 code-list entries in use (plain, data, ANI and PTT-ID
// codes): a hidden load, as the printout makes it, and the re-show that every focus loss
// of the own-ID box runs (collect, rewrite the own-ID codes, show again).
#include "config/app_state.h"
#include "config/code_text.h"
#include "config/defaults.h"
#include "config/main_window_hooks.h"
#include "fivetone/Frm5Tone.h"
#include "support/scripted_prompts.h"

#include "qt_benchmark_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Both hooks do nothing, so the main-window calls the editor makes add no cost to the timing.
class NoMainWindow : public config::MainWindowHooks {
public:
    void ReShowListByData() override {}
    void ReShowGrid(int16_t, int16_t, int16_t) override {}
};

// Builds a document whose 5-tone list is filled in full; every call to load() makes a new editor
// over it.
struct FullList {
    std::unique_ptr<config::AppState> state = std::make_unique<config::AppState>();
    testing_support::ScriptedPrompts prompts;
    NoMainWindow hooks;

    FullList() {
        state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
        config::SetConfigDefaults(state->CurConfig);
        config::FiveToneSettings& f = state->CurConfig.Signal.FiveTone;
        f.OwnId.assign("67890", config::TextFill::SpaceFilled);
        f.OwnIdLength = 5;
        // Entry k takes codes[k % 5], so entry 2 gets "12345A67890", whose tail matches the
        // starting own ID; the final check relies on that tail following the own ID.
        const char* codes[] = {"1E1E1", "E1E2345E4849", "12345A67890", "E6E7890", "1234567890"};
        for (std::size_t k = 0; k < f.List.size(); ++k) {
            config::ToneCode& entry = f.List[k];
            const char* code = codes[k % std::size(codes)];
            // Flag 0 marks the entry in use.
            entry.Flag = 0;
            entry.Code.assign(code, config::TextFill::SpaceFilled);
            // The length is counted from the code text itself; for example, "E1E2345E4849" gives
            // 12.
            entry.Length = static_cast<uint8_t>(qstrlen(code));
            // Standard cycles through 0 to 15 across the 100 entries.
            entry.Standard = static_cast<uint8_t>(k % 16);
            entry.Name.assign("NAME", config::TextFill::SpaceFilled);
        }
    }

    std::unique_ptr<fivetone::Frm5Tone> load() {
        // The editor works on a document view of state and hooks, so this FullList must outlive
        // the window it returns.
        return std::make_unique<fivetone::Frm5Tone>(fivetone::FiveToneDocumentOf(*state, hooks),
                                                    state->Language, prompts);
    }
};

void BM_FiveToneHiddenLoad(benchmark::State& s) {
    FullList list;
    for (auto _ : s) {
        auto window = list.load();
        benchmark::DoNotOptimize(window.get());
        // Destroying the window is paused, so only construction is timed.
        s.PauseTiming();
        window.reset();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_FiveToneHiddenLoad)->Unit(benchmark::kMillisecond);

void BM_FiveToneOwnIdReShow(benchmark::State& s) {
    FullList list;
    auto window = list.load();
    window->show();
    window->activateWindow();
    // Focus changes only produce a focus-out in an active window; if the window never becomes
    // active, the benchmark skips rather than timing nothing.
    if (!QTest::qWaitForWindowActive(window.get())) {
        s.SkipWithError("the window never became active");
        return;
    }
    auto* ownId = window->findChild<QLineEdit*>("Text2");
    auto* other = window->findChild<QLineEdit*>("Text5");
    QApplication::processEvents();
    // The own ID alternates each iteration, so the text always differs from the previous one and
    // the rewrite has real work to do.
    bool odd = false;
    for (auto _ : s) {
        s.PauseTiming();
        ownId->setFocus(Qt::OtherFocusReason);
        ownId->setText((odd = !odd) ? QStringLiteral("54321") : QStringLiteral("67890"));
        s.ResumeTiming();
        // Only this focus move is timed: it triggers collection, the rewrite of the own-ID codes
        // and the re-show.
        other->setFocus(Qt::OtherFocusReason);  // leaving the box re-shows everything
    }
    // The check reads the working copy (SignalWork), not CurConfig; odd is true when "54321" was
    // the last text set.
    const QByteArray ani = config::CutAtNul(list.state->SignalWork.FiveTone.List[2].Code.raw());
    if (!ani.endsWith(odd ? "54321" : "67890"))
        s.SkipWithError("leaving the own-ID box did not rewrite the codes");
}
BENCHMARK(BM_FiveToneOwnIdReShow)->Unit(benchmark::kMillisecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN();
