// Read, Write and the embedded-information read started from the main window's commands,
// through the real serial port class, reply timer and progress window, against the
// simulated radio on the far side of a pseudo-terminal.
#include "config/channel_table.h"
#include "config/data_file.h"
#include "config/defaults.h"
#include "config/message_tables.h"
#include "config/modified.h"
#include "link/FrmEMG.h"
#include "main_window_fixture.h"
#include "support/event_wait.h"
#include "support/qt_printers.h"
#include "support/pty_radio.h"
#include "support/recording_hooks.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

namespace {

using platform::Answer;
using testing_support::WaitFor;

class MainWindowRadioTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(line.ok());
        ports.list = {{1, line.devicePath()}};  // the radio on COM1
        openMainWindow();
        prompts.acknowledgeOkBoxes();  // the completion messages
    }

    // The progress window runs until the exchange closes it.
    void expectProgressWindow() {
        prompts.runWindow([](QDialog& progress) {
            progress.show();
            EXPECT_TRUE(WaitFor([&] { return progress.isHidden(); }, 60000));
            return progress.result();
        });
    }

    // Confirms the exchange (OK) and lets it run to its end.
    void runExchange(const char* menuItem) {
        prompts.answer(Answer::Ok);
        expectProgressWindow();
        trigger(menuItem);
    }

    testing_support::SimulatedRadio radio;
    testing_support::PtyRadio line{radio};
};

TEST_F(MainWindowRadioTest, WriteThenReadGivesBackTheConfigurationAndSaveAsKeepsIt) {
    config::AddChannel(state(), 5, QStringLiteral("145.5"), 0, 0);
    config::AddChannel(state(), 12, QStringLiteral("438.5"), 0, 0);
    const auto written = std::make_unique<config::AppState>(state());

    runExchange("MnuProWrite");
    EXPECT_EQ(prompts.messageTexts().front(), config::MsgWriteConfirm.text(1));
    EXPECT_EQ(prompts.messageTexts().back(), config::Lang(state().Language, 2005));

    // Replace the data, then read them back from the radio.
    prompts.answer(Answer::No);  // not saved
    prompts.answer(Answer::Ok);  // clear all
    trigger("mnuFileNew");
    ASSERT_LT(find(12), 0);
    ASSERT_FALSE(gridRow(12).contains("438.50000"));
    prompts.clear();
    runExchange("mnuProRead");
    EXPECT_EQ(prompts.messageTexts().back(), config::Lang(state().Language, 2004));
    EXPECT_GE(find(5), 0);
    EXPECT_GE(find(12), 0);
    EXPECT_EQ(state().CurFileName, "new.dat");
    EXPECT_TRUE(window->windowTitle().endsWith(":new.dat]")) << window->windowTitle().toStdString();
    EXPECT_TRUE(gridRow(5).contains("145.50000")) << gridRow(5).toStdString();
    EXPECT_TRUE(gridRow(12).contains("438.50000")) << gridRow(12).toStdString();
    EXPECT_EQ(state().IsNewFile, -1);
    EXPECT_FALSE(config::IsModified(state()));
    // What was written comes back: compared field by field as the modified check does,
    // which ignores how texts are padded and what building the image normalises. The one
    // value the radio changes: New leaves the 5-tone PTT-ID codes as they were, with a tone
    // length of 0 ms, and the radio carries 30..100 ms only, giving 70 ms for anything else.
    state().SavedConfig = written->CurConfig;
    state().SavedChannelTable = written->ChannelTable;
    config::FiveToneSettings& sent = state().SavedConfig.Signal.FiveTone;
    for (config::ToneCode* code : {&sent.PttIdBegin, &sent.PttIdEnd}) {
        if (code->ToneMs < 30 || code->ToneMs > 100)
            code->ToneMs = 70;
    }
    EXPECT_FALSE(config::IsModified(state()));
    config::SnapshotToSaved(state());

    // Save As writes files that open to the same data.
    prompts.chooseFile(path("radio.dat"));
    trigger("mnuFileSave");  // untitled: Save asks for a name
    EXPECT_EQ(state().CurFileName, path("radio.dat"));
    auto reopened = std::make_unique<config::AppState>();
    reopened->Language = state().Language;
    reopened->Versions = state().Versions;
    testing_support::RecordingHooks hooks;
    ASSERT_TRUE(config::OpenFile(*reopened, path("radio.dat"), prompts, processes, hooks));
    EXPECT_EQ(reopened->CurConfig, state().CurConfig);
    for (int i = 0; i < state().CurConfig.ChannelCount; ++i)
        EXPECT_EQ(reopened->ChannelTable[i], state().ChannelTable[i]) << i;
}

TEST_F(MainWindowRadioTest, InformationReadShowsTheViewerAndLeavesTheDataAlone) {
    line.withRadio([](testing_support::SimulatedRadio& r) {
        const QByteArray serial("SN-0042");
        std::copy(serial.begin(), serial.end(), r.memory.begin() + 0x40);
        r.memory[0x40 + serial.size()] = 0;
        r.memory[0x2D] = 1;
    });
    config::AddChannel(state(), 7, QStringLiteral("146"), 0, 0);
    const config::RadioConfig before = state().CurConfig;
    const bool modified = config::IsModified(state());

    QString serialShown, bandShown;
    bool viewerShown = false;
    prompts.runWindow([&](QDialog& window) {
        auto& viewer = dynamic_cast<radiolink::FrmEMG&>(window);
        viewerShown = true;
        serialShown = viewer.Text1Value(1);
        bandShown = viewer.Combo1Text(1);
        return QDialog::Accepted;
    });
    window->tvTreeView_NodeClick(QStringLiteral("N9"));
    EXPECT_TRUE(prompts.messageTexts().empty());  // no question, no progress window
    EXPECT_TRUE(WaitFor([&] { return viewerShown; }, 30000));
    EXPECT_EQ(serialShown, "SN-0042");
    EXPECT_EQ(bandShown, "Band 2");
    EXPECT_EQ(state().CurConfig, before);
    EXPECT_EQ(config::IsModified(state()), modified);
    EXPECT_GE(find(7), 0);
}

TEST_F(MainWindowRadioTest, WhileTheInformationReadRunsOtherExchangesAndThePortDialogAreRefused) {
    const auto statusShows = [&](const QString& text) {
        for (const QLabel* panel : window->statusBar()->findChildren<QLabel*>())
            if (panel->text() == text)
                return true;
        return false;
    };
    bool viewerShown = false;
    prompts.runWindow([&](QDialog&) {
        viewerShown = true;
        return QDialog::Accepted;
    });
    window->tvTreeView_NodeClick(QStringLiteral("N9"));
    EXPECT_TRUE(statusShows(config::MsgInfoReadRunning.text(1)));
    // Nothing has answered yet: the read is under way while the window stays usable.
    for (const char* item : {"mnuProRead", "MnuProWrite", "MnuSetCom"})
        trigger(item);
    window->tvTreeView_NodeClick(QStringLiteral("N9"));
    EXPECT_EQ(prompts.messageTexts(),
              std::vector<QString>(4, config::MsgExchangeRunning.text(1)));
    EXPECT_TRUE(WaitFor([&] { return viewerShown; }, 30000));
    EXPECT_FALSE(statusShows(config::MsgInfoReadRunning.text(1)));
    EXPECT_TRUE(prompts.exhausted());
}

TEST_F(MainWindowRadioTest, CancelledReadLeavesThePortFreeForTheNextOne) {
    prompts.answer(Answer::Cancel);
    trigger("mnuProRead");
    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{config::MsgReadConfirm.text(1)});
    prompts.clear();
    runExchange("mnuProRead");
    EXPECT_EQ(prompts.messageTexts().back(), config::Lang(state().Language, 2004));
}

}  // namespace
