#pragma once
// Shared by the fuzz targets: a scratch folder for the files the code under test reads,
// the document as start-up leaves it, quiet doubles of the prompts, processes and main
// window, and a check that stops the run with a message when a property is broken.
#include "config/app_state.h"
#include "config/feature_switches.h"
#include "config/hyper_channels.h"
#include "config/main_window_hooks.h"
#include "config/new_file_data.h"
#include "config/version_table.h"
#include "platform/processes.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

// One folder for the whole run, removed when the process ends; in memory where the
// machine offers it, as every input is written to a file and read back.
inline QString ScratchDir() {
    static const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm")
                                    : QDir::tempPath();
    static QTemporaryDir dir(base + QStringLiteral("/zt-fuzz-XXXXXX"));
    return dir.path();
}

// Replaces `path` (inside the scratch folder) with exactly these bytes.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The document after start-up: New in a program folder without templates, the
// program's switches and its built-in version table.
inline const config::AppState& StartedState() {
    static const std::unique_ptr<config::AppState> state = [] {
        auto s = std::make_unique<config::AppState>();
        s->Language.ProgramDir = ScratchDir() + QStringLiteral("/V200");
        s->Versions = config::BuiltInVersionTable();
        config::InitHyperRanges(s->Hyper);
        config::InitViewFlags(s->Views);
        config::NewFileData(*s);
        return s;
    }();
    return *state;
}

// Prompts that show nothing: every question gets `answer`, no file is chosen and a
// modal window is closed at once with Rejected.
class SilentPrompts : public platform::Prompts {
public:
    platform::Answer answer = platform::Answer::No;
    int shown = 0;

    platform::Answer messageBox(const QString&, const QString&, platform::Buttons,
                                platform::Icon) override {
        ++shown;
        return answer;
    }
    std::optional<QString> openFileName(const platform::FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFileName(const platform::FileDialogRequest&) override { return {}; }
    int runModal(QDialog&) override { return 0; }  // rejected
};

// No program is started and this one never ends; both are only counted.
class NoProcesses : public platform::Processes {
public:
    int starts = 0;
    int exits = 0;
    bool startDetached(const QString&, const QStringList& = {}) override {
        ++starts;
        return false;
    }
    void exitProcess(int) override { ++exits; }
};

class NoWindow : public config::MainWindowHooks {
public:
    void ReShowListByData() override {}
    void ReShowGrid(int16_t, int16_t, int16_t) override {}
};

// A broken property is a finding like a crash: libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                          \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__,  \
                         #condition);                                                  \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

}  // namespace fuzz
