// An open cell editor of the channel grid belongs to the document: every command of the
// main window commits it as Enter would before it runs, and a value the commit refuses
// stops the command with the editor open for correction.
#include "config/data_file.h"
#include "config/ui_language.h"
#include "config/message_tables.h"
#include "config/modified.h"
#include "main_window_fixture.h"
#include "shell/grid_editors.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using platform::Answer;
using shell::Command;

constexpr int kRxNotNumberKey = 1302;

class MainWindowOpenEditorTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        start();
    }

    void start() {
        window.reset();
        openMainWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        row = 1;
        while (find(row) >= 0)
            ++row;
    }

    shell::ChannelGrid& channelGrid() { return dynamic_cast<shell::ChannelGrid&>(window->channelPane()); }
    QLineEdit* rxEditor() { return channelGrid().Editors().TextFreRx; }

    // Opens the receive-frequency editor of the first row without a channel, as Enter on
    // its cell does, and types `text` without Enter.
    void typeIntoEmptyRow(const QString& text) {
        grid().setCell(row, config::GridColumn::RxFreq);
        grid().setFocus();
        QTest::keyClick(&grid(), Qt::Key_Return);
        ASSERT_FALSE(rxEditor()->isHidden());
        QTest::keyClicks(rxEditor(), text);
    }

    // The stored receive frequency of the row's channel; empty when there is none.
    QByteArray storedRx() {
        const int16_t slot = find(row);
        return slot < 0 ? QByteArray() : state().ChannelTable[static_cast<std::size_t>(slot)].RxFreq.raw();
    }

    void expectRefusedAndOpen(const QString& typed) {
        EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{config::Lang(state().Language, kRxNotNumberKey)});
        EXPECT_EQ(storedRx(), QByteArray());
        ASSERT_FALSE(rxEditor()->isHidden());
        EXPECT_EQ(rxEditor()->text(), typed);
        EXPECT_EQ(rxEditor()->selectedText(), typed);
        EXPECT_EQ(rxEditor()->geometry(), grid().CellRect(row, config::GridColumn::RxFreq));
        EXPECT_EQ(QApplication::focusWidget(), rxEditor());
    }

    int row = 0;
};

// How each command is reached: menu item, shortcut, tool button, tree node, close box.
struct CommandCase {
    const char* name;
    std::optional<Command> command;  // nothing: the window's own Exit and close box
    std::function<void(shell::frmMain&, QLineEdit& editor)> run;
};

std::vector<CommandCase> Commands() {
    const auto menu = [](const char* item) {
        return [item](shell::frmMain& w, QLineEdit&) { w.menuAction(QLatin1String(item))->trigger(); };
    };
    const auto tool = [](const char* key) {
        return [key](shell::frmMain& w, QLineEdit&) { w.toolButton(QLatin1String(key))->trigger(); };
    };
    const auto node = [](const char* key) {
        return [key](shell::frmMain& w, QLineEdit&) { w.tvTreeView_NodeClick(QLatin1String(key)); };
    };
    return {
        {"Ctrl+S", Command::FileSave,
         [](shell::frmMain&, QLineEdit& editor) { QTest::keyClick(&editor, Qt::Key_S, Qt::ControlModifier); }},
        {"Save button", Command::FileSave, tool("TSaveFile")},
        {"Save As", Command::FileSaveAs, menu("mnuFileSaveAs")},
        {"New", Command::FileNew, tool("TNewFile")},
        {"Open", Command::FileOpen, menu("mnuFileOpen")},
        {"Read", Command::RadioRead, tool("TCommRead")},
        {"Write", Command::RadioWrite, menu("MnuProWrite")},
        {"Initialise", Command::Initialise, menu("MnuSetInit")},
        {"band change", Command::ModelInfo, menu("MnuModelInfo")},
        {"language", Command::Language, menu("MnuSetLanguage")},
        {"print", Command::FilePrint, menu("mnuFilePrint")},
        {"batch editor", Command::ChannelBatch, menu("MnuCHBatch")},
        {"function settings node", Command::FunctionSettings, node("N4")},
        {"communication book node", Command::CommBook, node("N8")},
        {"limit page node", Command::PageLimit, node("N101")},
        {"Exit", std::nullopt, menu("mnuFileExit")},
        {"close box", std::nullopt, [](shell::frmMain& w, QLineEdit&) { w.close(); }},
    };
}

// Each command finds the typed frequency stored, the editor closed; the grid shows what
// is stored.
TEST_F(MainWindowOpenEditorTest, EveryCommandFindsTheOpenEditorCommitted) {
    for (const CommandCase& c : Commands()) {
        SCOPED_TRACE(c.name);
        start();
        typeIntoEmptyRow(QStringLiteral("147.5"));
        std::optional<QByteArray> seen;
        const auto probe = [this, &seen] { seen = storedRx(); };
        if (c.command)
            app->Commands.connect(*c.command, probe);
        else
            window->SetQueryUnload([&probe] { probe(); return false; });

        c.run(*window, *rxEditor());

        EXPECT_EQ(seen, QByteArray("014750000"));
        EXPECT_TRUE(rxEditor()->isHidden());
        EXPECT_EQ(grid().TextMatrix(row, config::GridColumn::RxFreq), QStringLiteral("147.50000"));
        EXPECT_TRUE(prompts.messageTexts().empty());
    }
}

// A text that is no frequency is refused with its message; the command does not run, and
// the editor is open again on its cell with the text selected for correction.
TEST_F(MainWindowOpenEditorTest, ARefusedValueStopsEveryCommandAndKeepsTheEditorOpen) {
    prompts.acknowledgeOkBoxes();
    for (const CommandCase& c : Commands()) {
        SCOPED_TRACE(c.name);
        start();
        prompts.acknowledgeOkBoxes();
        typeIntoEmptyRow(QStringLiteral("1.2.3"));
        bool ran = false;
        if (c.command)
            app->Commands.connect(*c.command, [&ran] { ran = true; });
        else
            window->SetQueryUnload([&ran] { ran = true; return true; });
        const int16_t page = state().CurChannelSet;

        c.run(*window, *rxEditor());

        EXPECT_FALSE(ran);
        EXPECT_FALSE(window->isHidden());
        EXPECT_EQ(state().CurChannelSet, page);
        expectRefusedAndOpen(QStringLiteral("1.2.3"));
    }
}

// The case the user met: Ctrl+S with the frequency still in its box saves the channel,
// and the saved files hold it.
TEST_F(MainWindowOpenEditorTest, CtrlSSavesTheChannelStillBeingTyped) {
    prompts.acknowledgeOkBoxes();
    prompts.chooseFile(path(QStringLiteral("typed.dat")));
    typeIntoEmptyRow(QStringLiteral("147.5"));
    QTest::keyClick(rxEditor(), Qt::Key_S, Qt::ControlModifier);

    ASSERT_TRUE(prompts.exhausted());
    EXPECT_FALSE(config::IsModified(state()));
    config::RadioConfig saved;
    ASSERT_TRUE(config::ReadDataRecord(path(QStringLiteral("typed.dat")), saved));
    config::ChannelArray channels{};
    ASSERT_EQ(config::ReadChannelFile(path(QStringLiteral("typed.dat")), saved.ChannelCount, channels),
              saved.ChannelCount);
    const auto end = channels.begin() + saved.ChannelCount;
    const auto it = std::find_if(channels.begin(), end, [this](const auto& r) { return r.Number == row; });
    ASSERT_NE(it, end);
    EXPECT_EQ(it->RxFreq.raw(), QByteArray("014750000"));
}

// Exit asks the save question for a channel whose frequency is still in its box.
TEST_F(MainWindowOpenEditorTest, ExitAsksToSaveWhatIsStillBeingTyped) {
    ASSERT_FALSE(config::IsModified(state()));
    typeIntoEmptyRow(QStringLiteral("147.5"));
    prompts.answer(Answer::Cancel);
    trigger("mnuFileExit");

    EXPECT_EQ(prompts.messageTexts(),
              std::vector<QString>{config::LangSection(state().Language, "MSG", "9001")});
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(storedRx(), QByteArray("014750000"));
}

// After the refusal the user follows the advice: a corrected text is stored by Enter, an
// emptied box leaves the row without a channel; either way the next command runs.
TEST_F(MainWindowOpenEditorTest, TheRefusedTextCanBeCorrectedOrEmptied) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "emptied" : "corrected");
        start();
        prompts.acknowledgeOkBoxes();
        typeIntoEmptyRow(QStringLiteral("1.2.3"));
        bool ran = false;
        app->Commands.connect(Command::FileSave, [&ran] { ran = true; });
        trigger("mnuFileSave");
        ASSERT_FALSE(ran);
        prompts.clear();

        // The typed text is selected: typing replaces it.
        if (empty)
            QTest::keyClick(rxEditor(), Qt::Key_Backspace);
        else
            QTest::keyClicks(rxEditor(), QStringLiteral("146.5"));
        QTest::keyClick(rxEditor(), Qt::Key_Return);

        EXPECT_TRUE(prompts.messageTexts().empty());
        EXPECT_TRUE(rxEditor()->isHidden());
        EXPECT_EQ(storedRx(), empty ? QByteArray() : QByteArray("014650000"));
        trigger("mnuFileSave");
        EXPECT_TRUE(ran);
    }
}

// The tree shows what runs: a page node whose command a refused value stopped, chosen by
// a click or passed over with the arrow keys, gives the selection back to the node that
// had it, and the grid stays on its page.
TEST_F(MainWindowOpenEditorTest, ARefusedValueGivesTheTreeSelectionBack) {
    const auto node = [this](const char* key) {
        QTreeWidget* tree = window->tree();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String(key))
                return *it;
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    const std::pair<const char*, std::function<void(QTreeWidget&)>> routes[] = {
        {"click", [&node](QTreeWidget& tree) {
             QTreeWidgetItem* limit = node("N101");
             tree.scrollToItem(limit);
             QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(limit).center());
         }},
        {"arrow key", [](QTreeWidget& tree) {
             tree.setFocus();
             QTest::keyClick(&tree, Qt::Key_Down);
         }},
    };
    for (const auto& [name, choose] : routes) {
        SCOPED_TRACE(name);
        start();
        prompts.acknowledgeOkBoxes();
        QTreeWidget& tree = *window->tree();
        tree.expandAll();
        QTreeWidgetItem* normal = node("N100");
        ASSERT_NE(normal, nullptr);
        ASSERT_EQ(tree.itemBelow(normal), node("N101"));
        tree.setCurrentItem(normal);
        typeIntoEmptyRow(QStringLiteral("1.2.3"));

        choose(tree);

        EXPECT_EQ(tree.currentItem(), normal);
        EXPECT_EQ(tree.selectedItems(), QList<QTreeWidgetItem*>{normal});
        EXPECT_EQ(state().CurChannelSet, config::ChannelSet::Normal);
        expectRefusedAndOpen(QStringLiteral("1.2.3"));
    }
}

}  // namespace
