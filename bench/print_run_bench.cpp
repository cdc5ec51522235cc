// How long a print run of the channel section takes with all 758 channels (152 pages),
// editor load included: on the recording printer (the layout alone) and to a PDF file
// through the host printer.
#include "channels/FrmCHEdit.h"
#include "config/app_state.h"
#include "config/band_limits.h"
#include "config/hyper_channels.h"
#include "config/ui_language.h"
#include "link/embedded_info.h"
#include "platform/host_printer.h"
#include "platform/text_codec.h"
#include "print/print_run.h"
#include "print/print_text.h"
#include "support/fake_platform.h"
#include "support/recording_hooks.h"
#include "support/recording_printer.h"
#include "support/scripted_prompts.h"

#include "qt_benchmark_main.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Prompts that answer every printer dialog OK, as many times as the benchmark runs.
class PrintingPrompts : public testing_support::ScriptedPrompts {
public:
    platform::Answer showPrinter(platform::Printer&, platform::PrinterDialog) override {
        return platform::Answer::Ok;
    }
};

struct FullTable {
    std::unique_ptr<config::AppState> state = std::make_unique<config::AppState>();
    PrintingPrompts prompts;
    testing_support::FakeSystemFacts facts;
    testing_support::RecordingHooks hooks;
    platform::TextCodec codec;
    radiolink::EmbeddedInfo info;
    print::PrintTextTable texts;

    FullTable() {
        config::SetRangeDescriptions(state->Ranges, 0);
        config::InitHyperRanges(state->Hyper);
        state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
        config::SetLanguage(state->Language, config::kLangEnglish);
        state->CurFileName = QStringLiteral("new.dat");
        print::InitPrintText(texts);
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
    }

    void print(platform::Printer& printer) {
        print::EditorMakers makers;
        makers.ChannelEditor = [this] {
            return std::make_unique<channels::FrmCHEdit>(*state, hooks, prompts, codec);
        };
        print::PrintSelection selection;
        selection.Flags[0] = 1;
        print::PrintSelected(selection, platform::PrinterDialog::Print,
                             {printer, prompts, facts, *state, info, codec, texts, makers});
        if (!selection.PrintDone)
            throw std::runtime_error("the print run failed");
    }
};

void BM_ChannelSectionOnRecordingPrinter(benchmark::State& s) {
    FullTable t;
    for (auto _ : s) {
        testing_support::RecordingPrinter printer;
        t.print(printer);
        benchmark::DoNotOptimize(printer.ops.data());
    }
}
BENCHMARK(BM_ChannelSectionOnRecordingPrinter)->Unit(benchmark::kMillisecond);

void BM_ChannelSectionToPdf(benchmark::State& s) {
    FullTable t;
    QTemporaryDir dir;
    platform::HostPrinter printer;
    printer.device().setOutputFormat(QPrinter::PdfFormat);
    printer.device().setOutputFileName(dir.path() + QStringLiteral("/channels.pdf"));
    for (auto _ : s)
        t.print(printer);
}
BENCHMARK(BM_ChannelSectionToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN();
