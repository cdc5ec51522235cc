// How long a print run of the channel section takes with all 758 channels (152 pages),
// editor load included: on the recording printer (the layout alone) and to a PDF file
// through the host printer. Then a fully populated configuration through the program's own
// editor makers: the five settings sections on the recording printer, and every section
// to PDF.
#include "channels/FrmCHEdit.h"
#include "config/app_state.h"
#include "config/band_limits.h"
#include "config/hyper_channels.h"
#include "config/ui_language.h"
#include "link/embedded_info.h"
#include "platform/host_printer.h"
#include "platform/text_codec.h"
#include "platform/user_settings.h"
#include "print/print_run.h"
#include "print/print_text.h"
#include "shell/print_wiring.h"
#include "shell/shell_app.h"
#include "support/fake_platform.h"
#include "support/fake_ports.h"
#include "support/populated_config.h"
#include "support/recording_hooks.h"
#include "support/recording_printer.h"
#include "support/full_channel_table.h"
#include "support/scripted_prompts.h"

#include "qt_benchmark_main.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <random>

namespace {

// Prompts that answer every printer dialog OK, as many times as the benchmark runs.
class PrintingPrompts : public testing_support::ScriptedPrompts {
public:
    // Answering Ok at once lets PrintSelected go ahead without a dialog, on every iteration.
    platform::Answer showPrinter(platform::Printer&, platform::PrinterDialog) override {
        return platform::Answer::Ok;
    }
};

// Holds a document with every channel plus everything a print run needs; the print texts are
// initialised once.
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
        testing_support::FillEveryChannel(*state);
    }

    void print(platform::Printer& printer) {
        print::EditorMakers makers;
        // Only the channel editor maker is set, and it captures this, so the table must outlive
        // the call; each run builds a new editor.
        makers.ChannelEditor = [this] {
            return std::make_unique<channels::FrmCHEdit>(*state, hooks, prompts, codec);
        };
        print::PrintSelection selection;
        // Flag 0 selects the channel section alone.
        selection.Flags[0] = 1;
        print::PrintSelected(selection, platform::PrinterDialog::Print,
                             {printer, prompts, facts, *state, info, codec, texts, makers});
        // A run that ends without PrintDone throws, which stops the benchmark instead of timing a
        // failed print.
        if (!selection.PrintDone)
            throw std::runtime_error("the print run failed");
    }
};

void BM_ChannelSectionOnRecordingPrinter(benchmark::State& s) {
    FullTable t;
    for (auto _ : s) {
        // A new recording printer each iteration keeps recorded operations from piling up across
        // iterations.
        testing_support::RecordingPrinter printer;
        t.print(printer);
        benchmark::DoNotOptimize(printer.ops.data());
    }
}
BENCHMARK(BM_ChannelSectionOnRecordingPrinter)->Unit(benchmark::kMillisecond);

void BM_ChannelSectionToPdf(benchmark::State& s) {
    FullTable t;
    QTemporaryDir dir;
    // One host printer is set to PDF once; every iteration writes the same file again.
    platform::HostPrinter printer;
    printer.device().setOutputFormat(QPrinter::PdfFormat);
    printer.device().setOutputFileName(dir.path() + QStringLiteral("/channels.pdf"));
    for (auto _ : s)
        t.print(printer);
}
BENCHMARK(BM_ChannelSectionToPdf)->Unit(benchmark::kMillisecond);

// Every field populated, every channel and all 100 code-list entries in use, printed
// through the makers the program's commands use.
class PopulatedProgram {
public:
    // The program's own ShellApp owns the state; it is filled from a fixed seed so every run
    // prints the same content.
    PopulatedProgram() {
        config::AppState& state = *app_.State;
        config::SetRangeDescriptions(state.Ranges, 0);
        config::InitHyperRanges(state.Hyper);
        config::SetLanguage(state.Language, config::kLangEnglish);
        state.CurFileName = QStringLiteral("populated.dat");
        print::InitPrintText(app_.PrintTexts);
        std::mt19937 rng(32);
        testing_support::FillConfigForImage(state, rng, testing_support::Population::Everything);
        for (config::ToneCode& code : state.CurConfig.Signal.FiveTone.List)
            if (code.Length == 0) {
                code.Code.assign("12345");
                code.Length = 5;
            }
    }

    void print(platform::Printer& printer, std::initializer_list<int> flags) {
        // The context comes from the program's own wiring, so the makers are the ones its commands
        // use.
        const print::PrintContext program = shell::PrintContextOf(app_, hooks_);
        print::PrintSelection selection;
        for (const int flag : flags)
            selection.Flags[static_cast<std::size_t>(flag)] = 1;
        print::PrintSelected(selection, platform::PrinterDialog::Print,
                             {printer, program.prompts, program.facts, program.state, program.info,
                              program.codec, program.texts, program.makers});
        if (!selection.PrintDone)
            throw std::runtime_error("the print run failed");
    }

private:
    // The services are declared before app_, so they are constructed before it and destroyed after
    // it, and the references app_ receives stay valid.
    testing_support::FakeSystemFacts facts_;
    PrintingPrompts prompts_;
    platform::MemoryUserSettings userSettings_;
    testing_support::RecordingProcesses processes_;
    testing_support::FakePortCatalogue ports_;
    testing_support::RecordingPrinter servicesPrinter_;  // the program's own, unused here
    testing_support::RecordingHooks hooks_;
    shell::ShellApp app_{QStringLiteral(ZT_PROGRAM_DIR),
                         {facts_, prompts_, userSettings_, processes_, ports_, servicesPrinter_}};
};

void BM_SettingsSectionsOnRecordingPrinter(benchmark::State& s) {
    PopulatedProgram program;
    for (auto _ : s) {
        testing_support::RecordingPrinter printer;
        // Sections 3, 4, 5, 6 and 9 are the five settings sections.
        program.print(printer, {3, 4, 5, 6, 9});
        benchmark::DoNotOptimize(printer.ops.data());
    }
}
BENCHMARK(BM_SettingsSectionsOnRecordingPrinter)->Unit(benchmark::kMillisecond);

void BM_SelectAllToPdf(benchmark::State& s) {
    PopulatedProgram program;
    QTemporaryDir dir;
    platform::HostPrinter printer;
    printer.device().setOutputFormat(QPrinter::PdfFormat);
    printer.device().setOutputFileName(dir.path() + QStringLiteral("/all.pdf"));
    for (auto _ : s)
        program.print(printer, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}
BENCHMARK(BM_SelectAllToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN();
