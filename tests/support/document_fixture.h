#pragma once
// A program folder in a temporary directory ("<tmp>/V200" with the shipped language
// files) and a fresh application state bound to it, with prompt, process and main-window
// doubles. For tests of new data, the data file and the version table.
//
// Header-only: it finds the shipped files through ZT_SOURCE_DIR, which only the test
// executables define.
#include "config/app_state.h"
#include "config/defaults.h"
#include "config/hyper_channels.h"
#include "config/record_io.h"
#include "support/fake_platform.h"
#include "support/recording_hooks.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace testing_support {

class DocumentFixture {
public:
    DocumentFixture() : state(std::make_unique<config::AppState>()) {
        EXPECT_TRUE(root.isValid());
        programDir = root.path() + QStringLiteral("/V200");
        QDir().mkpath(programDir + QStringLiteral("/language"));
        for (const char* name : {"english.ini", "chinese.ini"}) {
            QFile::copy(QStringLiteral(ZT_SOURCE_DIR "/data/language/") + QLatin1StringView(name),
                        programDir + QStringLiteral("/language/") + QLatin1StringView(name));
        }
        state->Language.ProgramDir = programDir;
        state->CurConfig.Version.assign(config::kProgramVersion);
        config::InitHyperRanges(state->Hyper);
        setBand(0);
    }

    QTemporaryDir root;
    QString programDir;  // root/V200
    std::unique_ptr<config::AppState> state;
    ScriptedPrompts prompts;
    RecordingProcesses processes;
    RecordingHooks hooks;

    // A path inside the temporary root.
    QString path(const QString& name) const { return root.path() + u'/' + name; }

    // Sets the band and its limits as the model dialog does.
    void setBand(int band) {
        state->CurBand = static_cast<int16_t>(band);
        config::SetRangeDescriptions(state->Ranges, band);
    }

    // Appends default channels of these numbers (at 145, 146, ... MHz).
    void addChannels(std::initializer_list<int> numbers) {
        int mhz = 145;
        for (int n : numbers)
            config::AddChannel(*state, n, QString::number(mhz++), 0, 0);
    }

    // Writes a data file and its channel file directly, bypassing the program's save:
    // record 1 is `config`, the channel file holds `channels` in order.
    static void writeDocument(const QString& dataPath, const config::RadioConfig& config,
                              const std::vector<config::ChannelRecord>& channels) {
        writeBytes(dataPath, config::ToFileBytes(config));
        QByteArray channelBytes;
        for (const config::ChannelRecord& c : channels)
            channelBytes += config::ToFileBytes(c);
        writeBytes(dataPath.left(dataPath.size() - 3) + QStringLiteral("fre"), channelBytes);
    }

    // The bytes of a file, empty when it cannot be read.
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
};

}  // namespace testing_support
