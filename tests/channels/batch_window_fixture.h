#pragma once
// The batch editor over a document of its own: a program folder with the shipped language
// files, the item selection loaded from its file as start-up loads it, and the window's
// controls read and driven by their object names.
#include "channels/FrmCHBatch.h"
#include "channels/batch_flags.h"
#include "support/dialog_probe.h"
#include "support/document_fixture.h"
#include "support/qt_printers.h"
#include "support/scripted_random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace batch_testing {

class BatchWindowTest : public ::testing::Test, public testing_support::DocumentFixture {
protected:
    QString flagsFile() const { return channels::BatchFlagsPath(programDir); }
    QByteArray fileFlags() const { return fileBytes(flagsFile()); }
    void writeFlagsFile(const QByteArray& bytes) { writeBytes(flagsFile(), bytes); }

    // Start-up's load of the selection, then the window opened on it.
    std::unique_ptr<channels::FrmCHBatch> startAndOpen() {
        channels::LoadBatchFlags(flags, programDir);
        return open();
    }
    std::unique_ptr<channels::FrmCHBatch> open() {
        return std::make_unique<channels::FrmCHBatch>(*state, hooks, flags, programDir, prompts,
                                                      random);
    }

    template <typename Control>
    static Control* control(QWidget& window, const QString& name) {
        auto* found = window.findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static QCheckBox* box(QWidget& window, int index) {
        return control<QCheckBox>(window, QStringLiteral("Check2_%1").arg(index));
    }
    static QCheckBox* check(QWidget& window, const char* name) {
        return control<QCheckBox>(window, QLatin1String(name));
    }
    static QComboBox* list(QWidget& window, int index) {
        return control<QComboBox>(window, QStringLiteral("Combo1_%1").arg(index));
    }
    static QString text(QWidget& window, const char* name) {
        return control<QLineEdit>(window, QLatin1String(name))->text();
    }
    static QWidget* widget(QWidget& window, const char* name) {
        return control<QWidget>(window, QLatin1String(name));
    }
    static void click(QWidget& window, const char* button) {
        testing_support::ClickButton(window, button);
    }
    QString lang(int key) const { return config::Lang(state->Language, key); }

    channels::BatchItemFlags flags{};
    testing_support::ScriptedRandomNumbers random;
};

}  // namespace batch_testing
