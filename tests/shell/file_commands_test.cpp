// New, Initialise, Open, Save and Save As: for data modified or not and every answer
// given, the prompts in order, the document's name afterwards and what became of the data.
#include "shell/file_commands.h"

#include "config/channel_table.h"
#include "config/data_file.h"
#include "config/message_tables.h"
#include "config/modified.h"
#include "support/document_fixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using platform::Answer;
using testing_support::ShownPrompt;

// The five menu commands under test; RunCommand maps each one to its handler on a fresh
// shell::FileCommands.
enum class FileCommand { New, Initialise, Open, Save, SaveAs };
// What the document must hold afterwards: Kept means channel 7 is still there (and channel 9 only
// if the case was modified), New means channel 7 is gone and the document is untitled and
// unmodified, Opened means channel 20 from "b.dat" replaced channel 7 and the document is named.
enum class Data { Kept, New, Opened };

// One row of kFlows; its name becomes the test's name through the instantiation's name generator
// and PrintTo.
struct FlowCase {
    const char* name;
    FileCommand command;
    // When true, Prepare adds channel 9 after the document was saved or snapshotted, so IsModified
    // reports a change.
    bool modified;
    // When true the document is "new.dat", marked new and never written; when false it is "a.dat",
    // saved in the fixture's folder first.
    bool untitled;
    // Answers in order: "Yes", "No", "Ok", "Cancel", "file:<name>" or "file:" (cancelled).
    std::vector<const char*> script;
    std::vector<const char*> prompts;  // the prompts shown, by the labels of Label()
    // Compared by file name only, so the fixture's folder never enters the expectations.
    const char* fileName;              // name of CurFileName afterwards
    Data data;
    // When true, the test reopens that file in a separate state and checks that it holds the data
    // as they were before the command.
    bool written;  // the document's data were saved to CurFileName (saved copy = current)
};

// Handed to every FileCommands; one test checks that the save dialog receives it unchanged.
const QString kFilter = QStringLiteral("Data File (*.dat)|*.dat");

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

// Channel numbers that mark where the data came from.
constexpr int kOwnChannel = 7;     // the document before the command
constexpr int kEditedChannel = 9;  // the unsaved change
constexpr int kOtherChannel = 20;  // the file "b.dat"

// The constructor builds a document holding channel 7 and writes the two extra files; each test
// then calls Prepare for its starting point and RunCommand once.
class FileCommandsFlowTest : public ::testing::TestWithParam<FlowCase> {
protected:
    testing_support::DocumentFixture doc;
    // Bound to doc's state, which works because members are built in declaration order and doc
    // comes first.
    config::AppState& state = *doc.state;

    FileCommandsFlowTest() {
        doc.prompts.acknowledgeOkBoxes();
        config::NewFile(state, doc.hooks);
        doc.addChannels({kOwnChannel});

        // "b.dat": another document to open; "broken.dat": a damaged one.
        config::RadioConfig other = state.CurConfig;
        std::vector<config::ChannelRecord> otherChannels{state.ChannelTable[0]};
        // Renumbered to 20 so that Has can tell opened data apart from the document's own.
        otherChannels[0].Number = kOtherChannel;
        other.ChannelCount = 1;
        testing_support::DocumentFixture::writeDocument(doc.path("b.dat"), other, otherChannels);
        // Too short to be a document: opening it must show a message and leave name and data as
        // they were.
        testing_support::DocumentFixture::writeBytes(doc.path("broken.dat"), "short");
    }

    void Prepare(const FlowCase& c) {
        if (c.untitled) {
            state.CurFileName = QStringLiteral("new.dat");
            state.IsNewFile = -1;
            // Makes the saved copy equal the current data, so the untitled document starts
            // unmodified.
            config::SnapshotToSaved(state);
        } else {
            state.CurFileName = doc.path("a.dat");
            state.IsNewFile = 0;
            // Writes "a.dat" so that the overwrite question, Open and the reopening check have a
            // real file to work on.
            ASSERT_TRUE(config::SaveFile(state, doc.prompts));
        }
        if (c.modified)
            doc.addChannels({kEditedChannel});
        // Confirms the starting point matches the case before any answer is queued.
        ASSERT_EQ(config::IsModified(state), c.modified);
        // Queues the answers in script order; "file:" with nothing after it queues a cancelled
        // file dialog, any other name becomes a path in the fixture's folder.
        for (const char* step : c.script) {
            const QString s = QString::fromLatin1(step);
            if (s.startsWith("file:")) {
                const QString name = s.mid(5);
                doc.prompts.chooseFile(name.isEmpty() ? std::nullopt
                                                      : std::optional<QString>(doc.path(name)));
            } else {
                // Any word other than Yes, No or Ok counts as Cancel.
                doc.prompts.answer(s == "Yes" ? Answer::Yes
                                   : s == "No" ? Answer::No
                                   : s == "Ok" ? Answer::Ok
                                               : Answer::Cancel);
            }
        }
        // Empties the record of shown prompts so that it lists only what the command raises; the
        // answers just queued are for that command.
        doc.prompts.clear();
    }

    // Turns a recorded prompt into the short label kFlows uses: dialogs and windows by their kind,
    // message boxes by matching their text against the texts in the state's language.
    QString Label(const ShownPrompt& p) const {
        const int16_t lang = state.Language.LangIndex;
        switch (p.kind) {
        case ShownPrompt::Kind::OpenFile: return "open-dialog";
        case ShownPrompt::Kind::SaveFile: return "save-dialog";
        case ShownPrompt::Kind::Modal: return "window";
        case ShownPrompt::Kind::Printer: return "printer-dialog";
        case ShownPrompt::Kind::MessageBox: break;
        }
        if (p.text == config::LangSection(state.Language, "MSG", "9001"))
            return "save-first";
        if (p.text == config::MsgClearAll.text(lang))
            return "clear-all";
        if (p.text == config::MsgSaveModified.text(lang))
            return "save-modified";
        // Matched by its ending because the question begins with the quoted file name, as in
        // "\"a.dat\"file will be Overwrite,Continue?".
        if (p.text.endsWith(config::MsgOverwrite.text(lang)))
            return "overwrite";
        return "message";
    }

    // A new FileCommands for each call, always over the same state, prompts, processes and hooks.
    void RunCommand(FileCommand command) {
        shell::FileCommands files(state, doc.prompts, doc.processes, doc.hooks, kFilter);
        switch (command) {
        case FileCommand::New: files.mnuFileNew_Click(); break;
        case FileCommand::Initialise: files.MnuSetInit_Click(); break;
        case FileCommand::Open: files.mnuFileOpen_Click(); break;
        case FileCommand::Save: files.mnuFileSave_Click(); break;
        case FileCommand::SaveAs: files.mnuFileSaveAs_Click(); break;
        }
    }

    // Looks only among the first ChannelCount records, so entries past the count do not count as
    // present.
    bool Has(int number) const { return config::FindChannelIndexByNumber(state.ChannelTable, state.CurConfig.ChannelCount, static_cast<int16_t>(number)) >= 0; }
};

TEST_P(FileCommandsFlowTest, PromptsNameAndData) {
    const FlowCase& c = GetParam();
    Prepare(c);
    // Taken before the command, so that a written file can be compared with the data it was given.
    const config::RadioConfig before = state.CurConfig;

    RunCommand(c.command);

    QStringList shown;
    for (const ShownPrompt& p : doc.prompts.shown())
        shown << Label(p);
    QStringList expected;
    for (const char* p : c.prompts)
        expected << p;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(QFileInfo(state.CurFileName).fileName(), c.fileName);
    switch (c.data) {
    case Data::Kept:
        EXPECT_TRUE(Has(kOwnChannel));
        EXPECT_EQ(Has(kEditedChannel), c.modified);
        break;
    case Data::New:
        EXPECT_FALSE(Has(kOwnChannel));
        EXPECT_EQ(state.IsNewFile, -1);
        EXPECT_FALSE(config::IsModified(state));
        break;
    case Data::Opened:
        EXPECT_TRUE(Has(kOtherChannel));
        EXPECT_FALSE(Has(kOwnChannel));
        EXPECT_EQ(state.IsNewFile, 0);
        break;
    }
    // No command in these flows may leave the factory initialisation flag set, Initialise
    // included.
    EXPECT_EQ(state.FactoryInitFlag, 0);
    if (c.written) {
        // The file holds what was in memory when it was written.
        auto reopened = std::make_unique<config::AppState>();
        reopened->Language = state.Language;
        reopened->Versions = state.Versions;
        testing_support::RecordingHooks hooks;
        ASSERT_TRUE(config::OpenFile(*reopened, doc.path(c.fileName), doc.prompts, doc.processes,
                                     hooks));
        EXPECT_EQ(reopened->CurConfig.ChannelCount, before.ChannelCount);
        EXPECT_TRUE(config::FindChannelIndexByNumber(reopened->ChannelTable, reopened->CurConfig.ChannelCount, kOwnChannel) >= 0);
        // The edited channel must be in the file exactly when the case began with unsaved changes.
        EXPECT_EQ(config::FindChannelIndexByNumber(reopened->ChannelTable, reopened->CurConfig.ChannelCount, kEditedChannel) >= 0, c.modified);
    }
}

// clang-format off
const FlowCase kFlows[] = {
    // New
    {"NewUnmodifiedOk", FileCommand::New, false, false, {"Ok"}, {"clear-all"}, "new.dat", Data::New, false},
    {"NewUnmodifiedCancel", FileCommand::New, false, false, {"Cancel"}, {"clear-all"}, "a.dat", Data::Kept, false},
    {"NewModifiedCancelEndsTheCommand", FileCommand::New, true, false, {"Cancel"}, {"save-first"}, "a.dat", Data::Kept, false},
    {"NewModifiedNoThenCancel", FileCommand::New, true, false, {"No", "Cancel"}, {"save-first", "clear-all"}, "a.dat", Data::Kept, false},
    {"NewModifiedYesSavesFirst", FileCommand::New, true, false, {"Yes", "Ok", "Ok"}, {"save-first", "overwrite", "clear-all"}, "new.dat", Data::New, false},
    {"NewModifiedUntitledSaveCancelled", FileCommand::New, true, true, {"Yes", "file:"}, {"save-first", "save-dialog"}, "new.dat", Data::Kept, false},
    // Initialise
    {"InitUnmodifiedAsksNothing", FileCommand::Initialise, false, false, {}, {}, "new.dat", Data::New, false},
    {"InitModifiedCancelKeepsData", FileCommand::Initialise, true, false, {"Cancel"}, {"save-first"}, "a.dat", Data::Kept, false},
    {"InitModifiedNo", FileCommand::Initialise, true, false, {"No"}, {"save-first"}, "new.dat", Data::New, false},
    {"InitModifiedYesSavesFirst", FileCommand::Initialise, true, true, {"Yes", "file:s.dat"}, {"save-first", "save-dialog"}, "new.dat", Data::New, false},
    // Open
    {"OpenUnmodified", FileCommand::Open, false, false, {"file:b.dat"}, {"open-dialog"}, "b.dat", Data::Opened, false},
    {"OpenDialogCancelled", FileCommand::Open, false, true, {"file:"}, {"open-dialog"}, "new.dat", Data::Kept, false},
    {"OpenModifiedCancel", FileCommand::Open, true, false, {"Cancel"}, {"save-modified"}, "a.dat", Data::Kept, false},
    {"OpenModifiedNo", FileCommand::Open, true, false, {"No", "file:b.dat"}, {"save-modified", "open-dialog"}, "b.dat", Data::Opened, false},
    {"OpenModifiedYesSavesThenDialogCancelled", FileCommand::Open, true, false, {"Yes", "Ok", "file:"}, {"save-modified", "overwrite", "open-dialog"}, "a.dat", Data::Kept, true},
    {"OpenModifiedYesButOverwriteRefused", FileCommand::Open, true, false, {"Yes", "Cancel"}, {"save-modified", "overwrite"}, "a.dat", Data::Kept, false},
    {"OpenDamagedFileKeepsNameAndData", FileCommand::Open, false, false, {"file:broken.dat"}, {"open-dialog", "message"}, "a.dat", Data::Kept, false},
    // Save
    {"SaveNamedOk", FileCommand::Save, true, false, {"Ok"}, {"overwrite"}, "a.dat", Data::Kept, true},
    {"SaveNamedCancel", FileCommand::Save, true, false, {"Cancel"}, {"overwrite"}, "a.dat", Data::Kept, false},
    {"SaveUntitledAsksForAName", FileCommand::Save, true, true, {"file:c.dat"}, {"save-dialog"}, "c.dat", Data::Kept, true},
    // Save As
    {"SaveAsCancelled", FileCommand::SaveAs, true, false, {"file:"}, {"save-dialog"}, "a.dat", Data::Kept, false},
    {"SaveAsNoQuestion", FileCommand::SaveAs, true, false, {"file:e.dat"}, {"save-dialog"}, "e.dat", Data::Kept, true},
    {"SaveAsAddsTheExtension", FileCommand::SaveAs, true, false, {"file:d"}, {"save-dialog"}, "d.dat", Data::Kept, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Flows, FileCommandsFlowTest, ::testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

// The same fixture under a plain name, for checks that need more than one command or more detail
// than a label.
class FileCommandsTest : public FileCommandsFlowTest {};

TEST_F(FileCommandsTest, QuestionsCarryTheirTextsButtonsAndIcons) {
    // Prepare reads only the modified and untitled flags and the script, so the other fields stay
    // empty; here a modified "a.dat" gets "Ok" to the overwrite question.
    Prepare({"", FileCommand::Save, true, false, {"Ok"}, {}, "", Data::Kept, false});
    RunCommand(FileCommand::Save);
    ASSERT_EQ(doc.prompts.shown().size(), 1u);
    const ShownPrompt& overwrite = doc.prompts.shown()[0];
    EXPECT_EQ(overwrite.text, "\"a.dat\"file will be Overwrite,Continue?");
    EXPECT_EQ(overwrite.title, "ZT319KE");
    EXPECT_EQ(overwrite.buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(overwrite.icon, platform::Icon::Question);

    // After the save the document is unmodified again; adding channel 10 modifies it, so New asks
    // to save first.
    doc.addChannels({kEditedChannel + 1});
    // "No" to save-first and "Cancel" to clear-all, the path of NewModifiedNoThenCancel.
    doc.prompts.answer(Answer::No);
    doc.prompts.answer(Answer::Cancel);
    doc.prompts.clear();
    RunCommand(FileCommand::New);
    const ShownPrompt& saveFirst = doc.prompts.shown().at(0);
    EXPECT_EQ(saveFirst.text, "The data have been modified. Save them first?");
    EXPECT_EQ(saveFirst.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(saveFirst.icon, platform::Icon::Exclamation);
    // The second prompt, clear-all, carries the exclamation icon too.
    EXPECT_EQ(doc.prompts.shown().at(1).icon, platform::Icon::Exclamation);
}

TEST_F(FileCommandsTest, SaveDialogProposesTheDocumentWithTheMainWindowsFilter) {
    // Unmodified named document with the dialog cancelled; only the dialog's proposed name and
    // filter are checked.
    Prepare({"", FileCommand::SaveAs, false, false, {"file:"}, {}, "", Data::Kept, false});
    RunCommand(FileCommand::SaveAs);
    const ShownPrompt& dialog = doc.prompts.shown().at(0);
    EXPECT_EQ(dialog.proposedName, doc.path("a.dat"));
    EXPECT_EQ(dialog.filter, kFilter);
}

TEST_F(FileCommandsTest, FailedSaveAsKeepsTheDocumentsNameAndItsChanges) {
    // The folder "missing" does not exist, so writing fails after the dialog returns a name.
    Prepare({"", FileCommand::SaveAs, true, false, {"file:missing/x.dat"}, {}, "", Data::Kept, false});
    RunCommand(FileCommand::SaveAs);
    EXPECT_EQ(state.CurFileName, doc.path("a.dat"));
    EXPECT_EQ(doc.prompts.shown().size(), 2u);  // the dialog and the file error
    EXPECT_TRUE(config::IsModified(state));
    EXPECT_FALSE(QFileInfo::exists(doc.path("missing/x.dat")));
}

}  // namespace
