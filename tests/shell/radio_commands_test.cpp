// Read, Write and the embedded-information read as the main window starts them: the
// questions, the link steps in order, and that every path that starts no exchange leaves
// the port closed and the link idle.
#include "shell/radio_commands.h"

#include "config/data_file.h"
#include "config/message_tables.h"
#include "link/comm_data.h"
#include "shell/file_commands.h"
#include "support/document_fixture.h"

#include <gtest/gtest.h>

namespace {

using platform::Answer;

// Stands in for the serial link. Each override appends a step name to steps, so tests can compare
// the exact order of calls. portOpens and imageBuilds decide whether opening the port and building
// the write image succeed. portOpen and mode track what the link would hold, so tests can check it
// ends closed and idle.
class RecordingLink : public shell::RadioLinkSteps {
public:
    bool portOpens = true;
    bool imageBuilds = true;
    radiolink::OperationMode mode = radiolink::ModeIdle;
    bool portOpen = false;
    QStringList steps;

    void SetCommMode(radiolink::OperationMode m) override {
        mode = m;
        // The mode is recorded as its number. The expected lists below show Read as "mode 1",
        // Write as "mode 2", the information read as "mode 3" and idle as "mode 0".
        steps << QStringLiteral("mode %1").arg(m);
    }
    bool OpenCommPort() override {
        steps << "open";
        portOpen = portOpens;
        return portOpens;
    }
    // Closes the port and resets the mode together, so a path that ends in "abandon" needs no
    // separate "mode 0" step.
    void AbandonExchange() override {
        steps << "abandon";
        portOpen = false;
        mode = radiolink::ModeIdle;
    }
    void PrepareRead() override { steps << "prepare read"; }
    bool PrepareWrite() override {
        steps << "prepare write";
        return imageBuilds;
    }
    void PrepareInformationRead() override { steps << "default image"; }
    void RunProgress() override { steps << "progress"; }
    // Nothing ever clears running, so after an information read ExchangeRunning stays true for the
    // rest of the test.
    void StartProgramSession() override {
        steps << "session";
        running = true;
    }
    bool ExchangeRunning() const override { return running; }
    bool running = false;  // an information read stays under way until the test ends it
};

class RadioCommandsTest : public ::testing::Test {
protected:
    // Starts from a new untitled file, then clears the prompts so anything NewFile showed is not
    // counted by shown().
    RadioCommandsTest() {
        config::NewFile(state, doc.hooks);
        doc.prompts.clear();
    }

    // Adding channel 9 leaves the data modified, which makes Read ask the save question first.
    void Modify() { doc.addChannels({9}); }

    testing_support::DocumentFixture doc;
    config::AppState& state = *doc.state;
    const QString filter = QStringLiteral("Data File (*.dat)|*.dat");
    RecordingLink link;
    // Declared after state and link because members are built in declaration order, and both
    // commands objects take references to them.
    shell::FileCommands files{state, doc.prompts, doc.processes, doc.hooks, filter};
    shell::RadioCommands radio{state, doc.prompts, files, link, doc.hooks};
};

TEST_F(RadioCommandsTest, ReadConfirmedRunsTheExchangeInTheProgressWindow) {
    doc.prompts.answer(Answer::Ok);
    radio.mnuProRead_Click();
    // The confirmation comes after the port is opened: the steps run mode, open, then the prepare
    // and progress steps once OK is given.
    EXPECT_EQ(link.steps, (QStringList{"mode 1", "open", "prepare read", "progress"}));
    ASSERT_EQ(doc.prompts.shown().size(), 1u);
    EXPECT_EQ(doc.prompts.shown()[0].text, config::MsgReadConfirm.text(1));
    EXPECT_EQ(doc.prompts.shown()[0].icon, platform::Icon::Question);
}

// Both No and Cancel to the save question go on to the read confirmation. Cancelling that
// confirmation abandons the already-open port.
TEST_F(RadioCommandsTest, ReadOnModifiedDataGoesOnAfterNoOrCancel) {
    for (Answer first : {Answer::No, Answer::Cancel}) {
        Modify();
        link.steps.clear();
        doc.prompts.clear();
        doc.prompts.answer(first);
        doc.prompts.answer(Answer::Cancel);  // the read confirmation
        radio.mnuProRead_Click();
        ASSERT_EQ(doc.prompts.shown().size(), 2u);
        EXPECT_EQ(doc.prompts.shown()[1].text, config::MsgReadConfirm.text(1));
        EXPECT_EQ(link.steps, (QStringList{"mode 1", "open", "abandon"}));
        EXPECT_FALSE(link.portOpen);
        EXPECT_EQ(link.mode, 0);
    }
}

TEST_F(RadioCommandsTest, ReadOnModifiedDataSavesFirstOrStopsWhenTheSaveDidNotHappen) {
    Modify();
    doc.prompts.answer(Answer::Yes);
    // Cancelling the Save As dialog of untitled data stops Read before any link step.
    doc.prompts.chooseFile(std::nullopt);  // the untitled data's save dialog is cancelled
    radio.mnuProRead_Click();
    EXPECT_TRUE(link.steps.isEmpty());

    doc.prompts.answer(Answer::Yes);
    doc.prompts.chooseFile(doc.path("kept.dat"));
    doc.prompts.answer(Answer::Ok);
    radio.mnuProRead_Click();
    EXPECT_TRUE(QFile::exists(doc.path("kept.dat")));
    EXPECT_EQ(link.steps.last(), "progress");
}

TEST_F(RadioCommandsTest, WriteAsksNoSaveQuestionAndBuildsTheImageBeforeTheExchange) {
    Modify();
    doc.prompts.answer(Answer::Ok);
    radio.MnuProWrite_Click();
    ASSERT_EQ(doc.prompts.shown().size(), 1u);
    EXPECT_EQ(doc.prompts.shown()[0].text, config::MsgWriteConfirm.text(1));
    EXPECT_EQ(link.steps, (QStringList{"mode 2", "open", "prepare write", "progress"}));
}

// A port that fails to open is undone by setting mode 0, with no abandon. Once the port is open,
// both a cancelled question and a refused image abandon it. Each case uses a fresh link so its
// steps stay separate.
TEST_F(RadioCommandsTest, PathsWithoutAnExchangeLeaveThePortClosedAndTheLinkIdle) {
    const struct {
        const char* name;
        bool portOpens;
        bool imageBuilds;
        std::vector<Answer> answers;
        void (shell::RadioCommands::*command)();
        QStringList steps;
    } cases[] = {
        {"read, no port", false, true, {}, &shell::RadioCommands::mnuProRead_Click,
         {"mode 1", "open", "mode 0"}},
        {"write, no port", false, true, {}, &shell::RadioCommands::MnuProWrite_Click,
         {"mode 2", "open", "mode 0"}},
        {"write cancelled", true, true, {Answer::Cancel}, &shell::RadioCommands::MnuProWrite_Click,
         {"mode 2", "open", "abandon"}},
        {"write, image refused", true, false, {Answer::Ok}, &shell::RadioCommands::MnuProWrite_Click,
         {"mode 2", "open", "prepare write", "abandon"}},
        {"information, no port", false, true, {}, &shell::RadioCommands::ReadRMGDataFromRadio,
         {"mode 3", "open", "mode 0"}},
    };
    for (const auto& c : cases) {
        RecordingLink fresh;
        fresh.portOpens = c.portOpens;
        fresh.imageBuilds = c.imageBuilds;
        shell::RadioCommands commands{state, doc.prompts, files, fresh, doc.hooks};
        for (Answer a : c.answers)
            doc.prompts.answer(a);
        (commands.*c.command)();
        EXPECT_EQ(fresh.steps, c.steps) << c.name;
        EXPECT_FALSE(fresh.portOpen) << c.name;
        EXPECT_EQ(fresh.mode, 0) << c.name;
    }
}

// The information read leaves running set. Each command tried afterwards only shows the "exchange
// running" message and adds no link step.
TEST_F(RadioCommandsTest, WhileAnExchangeRunsNoOtherStartsAndTheInformationReadShowsInTheStatusBar) {
    radio.ReadRMGDataFromRadio();
    EXPECT_EQ(doc.hooks.statusTexts, std::vector<QString>{config::MsgInfoReadRunning.text(1)});
    const QStringList started = link.steps;
    Modify();  // a read would otherwise ask the save question first
    doc.prompts.acknowledgeOkBoxes();
    for (auto command : {&shell::RadioCommands::mnuProRead_Click, &shell::RadioCommands::MnuProWrite_Click,
                         &shell::RadioCommands::ReadRMGDataFromRadio}) {
        doc.prompts.clear();
        (radio.*command)();
        EXPECT_EQ(doc.prompts.messageTexts(), std::vector<QString>{config::MsgExchangeRunning.text(1)});
        EXPECT_EQ(link.steps, started);  // the port and mode of the running exchange untouched
    }
    // Whichever way the information read ends, its status bar text goes.
    radiolink::CommData comm;
    for (auto outcome : {radiolink::ExchangeOutcome::Failed, radiolink::ExchangeOutcome::Cancelled}) {
        doc.hooks.statusTexts.clear();
        // Whether the information read fails or is cancelled, committing it sets the status text
        // to an empty string once.
        shell::CommitExchange({state, comm, doc.prompts, doc.processes, doc.hooks, {}},
                              {radiolink::ModeInfo, outcome});
        EXPECT_EQ(doc.hooks.statusTexts, std::vector<QString>{QString()});
    }
    // With no exchange running, the check refuses nothing.
    EXPECT_FALSE(shell::RefusedWhileExchange(false, doc.prompts, 2));
}

// Even on modified data the information read asks nothing. It ends in mode 3 because its session
// is still running.
TEST_F(RadioCommandsTest, InformationReadStartsTheSessionWithoutAnyQuestion) {
    Modify();
    radio.ReadRMGDataFromRadio();
    EXPECT_TRUE(doc.prompts.shown().empty());
    EXPECT_EQ(link.steps, (QStringList{"mode 3", "open", "default image", "session"}));
    EXPECT_EQ(link.mode, 3);
}

}  // namespace
