/*
 * Builds a throwaway program folder for start-up tests and a ShellApp wired to fakes that each
 * test can set. SetUp copies english.ini and chinese.ini from the source tree into language/,
 * writes the standard mysetup.ini, and lists serial ports 1 and 3, so the configured port 1 is
 * found. Tests change the files and the fakes first, then call makeApp, which builds a new app on
 * the same folder and fakes. The app is declared last, so it is destroyed before the fakes it was
 * given.
 */
#pragma once
// A program folder in a temporary directory, with the shipped language files and a
// mysetup.ini, and a ShellApp built around fakes of every platform service.
#include "platform/user_settings.h"
#include "shell/shell_app.h"
#include "support/fake_platform.h"
#include "support/fake_ports.h"
#include "support/recording_printer.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace shell_testing {

// Written with CRLF endings and in this key order, because the write-back tests compare the
// rewritten file byte for byte against edits of this text.
inline const QByteArray kStandardSetup =
    "[language]\r\nIsFirstRun=1\r\nSkin=0\r\ncomPort=1\r\nHandshaking=2\r\nStopBit=2\r\nFactoryFres=1\r\n";

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here ends only SetUp; gtest then skips the test body.
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("language"));
        for (const char* name : {"english.ini", "chinese.ini"})
            QFile::copy(QStringLiteral(ZT_SOURCE_DIR "/data/language/") + QLatin1String(name),
                        path(QStringLiteral("language/") + QLatin1String(name)));
        writeFile(QStringLiteral("language/mysetup.ini"), kStandardSetup);
        ports.list = {{1, QStringLiteral("/dev/ttyS0")}, {3, QStringLiteral("/dev/ttyUSB0")}};
    }

    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }

    void writeFile(const QString& relative, const QByteArray& bytes) {
        QFile file(path(relative));
        // Truncate makes a shorter rewrite replace the old file entirely, with no stale tail left
        // behind.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray readFile(const QString& relative) const {
        QFile file(path(relative));
        // A missing file and an unopenable one both read as an empty array, so tests can compare
        // with QByteArray() for "no file".
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool exists(const QString& relative) const { return QFile::exists(path(relative)); }

    shell::ShellApp& makeApp() {
        // Assigning destroys any earlier app first, so a loop can call StartUp afresh on each
        // pass.
        app = std::make_unique<shell::ShellApp>(
            dir.path(), shell::PlatformServices{facts, prompts, userSettings, processes, ports, printer});
        return *app;
    }

    QTemporaryDir dir;
    testing_support::FakeSystemFacts facts;
    testing_support::ScriptedPrompts prompts;
    platform::MemoryUserSettings userSettings;
    testing_support::RecordingProcesses processes;
    testing_support::FakePortCatalogue ports;
    testing_support::RecordingPrinter printer;
    std::unique_ptr<shell::ShellApp> app;
};

}  // namespace shell_testing
