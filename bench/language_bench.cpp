// How long 1,000 look-ups of language texts take in a language file of 1,500 keys: the
// captions of a few large windows and the messages they show. The file is one that ships
// with the program and was written long before it runs, or, as in tests, one written
// just now (its texts are then compared with the file at every look-up).
#include "config/ui_language.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <thread>

namespace {

constexpr int kOtherKeys = 1300;
constexpr int kMsgKeys = 200;  // 1,500 keys in all
constexpr int kLookUps = 1000;

// A program folder whose English file has kOtherKeys texts in "OTHER" (keys 1000…) and
// kMsgKeys in "MSG" (keys 9000…), with texts of the length of real captions and messages.
class LargeLanguageFolder {
public:
    LargeLanguageFolder() {
        QDir(dir_.path()).mkpath(QStringLiteral("language"));
        language.ProgramDir = dir_.path();
        config::SetLanguage(language, config::kLangEnglish);
        write();
    }

    // Writes the file again, as a test or a translator does.
    void write() {
        QByteArray text = "[OTHER]\r\n20=Liberation Sans\r\n21=9\r\n";
        for (int i = 0; i < kOtherKeys - 2; ++i)
            text += QByteArray::number(1000 + i) + "=Caption of control " + QByteArray::number(i) +
                    " (&" + QByteArray(1, char('A' + i % 26)) + ")\r\n";
        text += "[MSG]\r\n";
        for (int i = 0; i < kMsgKeys; ++i)
            text += QByteArray::number(9000 + i) + "=\"The value of field " + QByteArray::number(i) +
                    " is out of range. Enter a value between the limits shown.\"\r\n";
        text += "[OPTION]\r\n";
        QFile file(config::LangFile(language));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write the language file");
    }
    config::UiLanguage language;

private:
    QTemporaryDir dir_;
};

// Nine look-ups in ten are captions by number, one in ten a message by section and key;
// the keys stride through the whole file.
void LookUp1000(benchmark::State& bench, const config::UiLanguage& language) {
    static const QStringList msgKeys = [] {
        QStringList keys;
        for (int i = 0; i < kMsgKeys; ++i)
            keys.append(QString::number(9000 + i));
        return keys;
    }();
    const QString msg = QStringLiteral("MSG");
    qsizetype chars = 0;
    for (int i = 0; i < kLookUps; ++i) {
        if (i % 10 == 9)
            chars += config::LangSection(language, msg, msgKeys[(i * 7) % kMsgKeys]).size();
        else
            chars += config::Lang(language, 1000 + (i * 37) % (kOtherKeys - 2)).size();
    }
    if (chars == 0)
        bench.SkipWithError("the texts were not found");
    benchmark::DoNotOptimize(chars);
}

// A shipped file: older than the grain of file time stamps (two seconds at most), so its
// status alone tells that it has not changed.
void Lookups1000In1500Keys(benchmark::State& bench) {
    const LargeLanguageFolder folder;
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    for (auto _ : bench)
        LookUp1000(bench, folder.language);
}
BENCHMARK(Lookups1000In1500Keys)->Unit(benchmark::kMicrosecond);

// The same file written again just before the look-ups.
void Lookups1000In1500KeysJustWritten(benchmark::State& bench) {
    LargeLanguageFolder folder;
    for (auto _ : bench) {
        bench.PauseTiming();
        folder.write();
        bench.ResumeTiming();
        LookUp1000(bench, folder.language);
    }
}
BENCHMARK(Lookups1000In1500KeysJustWritten)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
