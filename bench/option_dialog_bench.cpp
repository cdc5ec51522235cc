// How long the function settings dialog takes to build and load hidden, as the printout
// loads it: about 110 captions and list items looked up by key, with the shipped English
// file and with a language file of 1,200 keys.
#include "config/app_state.h"
#include "config/defaults.h"
#include "platform/text_codec.h"
#include "settings/FrmOption.h"

#include "qt_benchmark_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr int kLargeFileKeys = 1200;

void LoadHidden(benchmark::State& bench, const config::UiLanguage& language) {
    auto config = std::make_unique<config::RadioConfig>();
    config::SetConfigDefaults(*config);
    const platform::TextCodec codec;
    for (auto _ : bench) {
        settings::FrmOption dialog(config->Signal.Option, config->BeepVolume,
                                   config->ExternalSpeaker, language, codec);
        benchmark::DoNotOptimize(&dialog);
    }
}

void BM_LoadOptionDialogShippedLanguage(benchmark::State& bench) {
    config::UiLanguage language;
    language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
    config::SetLanguage(language, config::kLangEnglish);
    LoadHidden(bench, language);
}
BENCHMARK(BM_LoadOptionDialogShippedLanguage)->Unit(benchmark::kMillisecond);

// The shipped English texts followed by filler captions up to 1,200 keys, written long
// enough before the run that its status alone tells it has not changed.
void BM_LoadOptionDialog1200Keys(benchmark::State& bench) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("language"));
    QFile shipped(QStringLiteral(ZT_PROGRAM_DIR "/language/english.ini"));
    if (!shipped.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped language file");
    const QByteArray text = shipped.readAll();
    const qsizetype msg = text.indexOf("[MSG]");
    QByteArray large = text.left(msg);
    const int keys = int(large.count('=')) + int(text.mid(msg).count('='));
    for (int i = 0; keys + i < kLargeFileKeys; ++i)
        large += QByteArray::number(20000 + i) + "=Caption of control " + QByteArray::number(i) + "\n";
    large += text.mid(msg);
    config::UiLanguage language;
    language.ProgramDir = dir.path();
    config::SetLanguage(language, config::kLangEnglish);
    QFile file(config::LangFile(language));
    if (!file.open(QIODevice::WriteOnly) || file.write(large) != large.size())
        qFatal("cannot write the language file");
    file.close();
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    LoadHidden(bench, language);
}
BENCHMARK(BM_LoadOptionDialog1200Keys)->Unit(benchmark::kMillisecond);

}  // namespace

ZT_QT_BENCHMARK_MAIN();
