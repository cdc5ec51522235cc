#pragma once
// A started program with its main window and every command connected, printing on the
// RecordingPrinter of ShellFixture with FakeSystemFacts' "2026-12-12" and "12:00".
#include "config/channel_table.h"
#include "config/defaults.h"
#include "config/ui_language.h"
#include "print/print_run.h"
#include "shell/main_window_fixture.h"
#include "shell/print_wiring.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QDialog>
#include <initializer_list>

namespace print_testing {

using testing_support::PrintedOp;

class PrintFixture : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
        // New data holds channel 1; each test builds the table it prints.
        state().CurConfig.ChannelCount = 0;
    }

    print::PrintContext context() { return shell::PrintContextOf(*app, *window); }

    // Ticks `flags` and runs the print with the printer dialog answered OK.
    void run(std::initializer_list<int> flags, const print::SectionTable& sections) {
        selection.Flags = {};
        for (int flag : flags)
            selection.Flags[flag] = 1;
        prompts.answerPrinter(platform::Answer::Ok);
        print::PrintSelected(selection, platform::PrinterDialog::Print, context(), sections);
    }
    void run(std::initializer_list<int> flags) { run(flags, print::StandardSections()); }

    void useChinese() { config::SetLanguage(state().Language, config::kLangChinese); }

    // Appends a channel of this number at 145 MHz with the fields `edit` sets.
    template <class Edit>
    void addChannel(int number, Edit edit) {
        ASSERT_TRUE(config::AddChannel(state(), static_cast<int16_t>(number), QStringLiteral("145"),
                                       0, 0));
        edit(state().ChannelTable[state().CurConfig.ChannelCount - 1]);
    }
    void addChannels(int count) {
        for (int n = 1; n <= count; ++n)
            addChannel(n, [](config::ChannelRecord&) {});
    }

    // The windows of type `Window` that exist now.
    template <class Window>
    static int alive() {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            n += qobject_cast<Window*>(w) != nullptr;
        return n;
    }

    QString lang(int key) { return config::Lang(state().Language, key); }

    print::PrintSelection selection;
};

}  // namespace print_testing
