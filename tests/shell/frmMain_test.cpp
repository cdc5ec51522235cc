// The main window: menus, tool bar and tree with their dispatch, the tree's texts and
// file filter in both languages, the bars, the splitter, and the window position.
#include "config/ui_language.h"
#include "platform/twips.h"
#include "shell/channel_pane.h"
#include "shell/command_wiring.h"
#include "shell/frmMain.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "support/language_texts.h"
#include "support/qt_printers.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <set>

using shell::Command;
using shell::frmMain;

namespace {

// Records each command the window asks to launch, in call order, without running anything, so
// tests can compare the list exactly.
class RecordingLauncher : public shell::CommandLauncher {
public:
    // Tests clear this before each case, so it holds only the launches of that case.
    std::vector<Command> launched;
    void launch(Command command) override { launched.push_back(command); }
};

// Each test starts the application through StartUp and opens frmMain with the recording launcher.
class MainWindowTest : public shell_testing::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // An ASSERT in SetUp stops the test when start-up fails, before any window is built.
        ASSERT_TRUE(shell::StartUp(makeApp()));
    }

    // Replaces any earlier window, which the unique_ptr destroys, so a test that opens twice gets
    // a fresh window that reads the stored settings again. Form_Load runs before show so the
    // menus, tree and layout exist by the time the window is shown.
    frmMain& open() {
        window = std::make_unique<frmMain>(*app, launcher);
        window->Form_Load();
        window->show();
        return *window;
    }

    // Looks the key up in the language in force at the time of the call, so the expected texts
    // follow SetLanguage.
    QString lang(int key) const { return config::Lang(app->State->Language, key); }

    // The visible entries of a menu: its items' names, "-" for a separator.
    QStringList visibleItems(const QString& menuName) const {
        QStringList names;
        for (QAction* action : window->findChild<QMenu*>(menuName)->actions())
            if (action->isVisible())
                names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        return names;
    }

    // Walks the tree in display order and gives each node as indent, text, '|' and the key stored
    // under Qt::UserRole. The indent is two spaces per level below the root, up to two levels, for
    // example "    Normal Channels|N100" for a grandchild.
    std::vector<QString> treeTexts() const {
        std::vector<QString> texts;
        for (QTreeWidgetItemIterator it(window->tree()); *it; ++it)
            texts.push_back(QString(2 * ((*it)->parent() ? ((*it)->parent()->parent() ? 2 : 1) : 0), QLatin1Char(' ')) +
                            (*it)->text(0) + QLatin1Char('|') + (*it)->data(0, Qt::UserRole).toString());
        return texts;
    }

    // Sends a synthetic left-button event at (x, 5) in the target's own coordinates directly to
    // the widget. Press and move report the left button as held, and a release reports none, as a
    // real release does. x may lie left of or beyond the widget, and the splitter test relies on
    // that.
    void sendMouse(QWidget* target, QEvent::Type type, int x) {
        const QPointF local(x, 5);
        QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Declared before window, so the window is destroyed first and the launcher it was given
    // outlives it.
    RecordingLauncher launcher;
    std::unique_ptr<frmMain> window;
};

// Each menu item's parent menu, visibility, enabled state, shortcut and text are checked, and then
// the menu bar order and the visible File entries.
TEST_F(MainWindowTest, MenuTable) {
    open();
    struct Item {
        const char* name;
        const char* parent;
        int key;
        bool visible;
        const char* shortcut;
    };
    // Each row holds the object name, the parent menu's object name, the language key (0 for a
    // separator), the default visibility and the shortcut ("" for none). Hidden rows such as
    // mnuFilePrint stay in their menu but are invisible.
    const Item items[] = {
        {"mnuFileNew", "mnuFile", 1001, true, "Ctrl+N"},    {"mnuFileOpen", "mnuFile", 1002, true, "Ctrl+O"},
        {"mnuFileSave", "mnuFile", 1003, true, "Ctrl+S"},   {"mnuFileSaveAs", "mnuFile", 1004, true, ""},
        {"mnuFileBar0", "mnuFile", 0, false, ""},           {"mnuFilePrint", "mnuFile", 1005, false, ""},
        {"mnuFileBar1", "mnuFile", 0, true, ""},            {"mnuFileExit", "mnuFile", 1006, true, ""},
        {"MnuModelInfo", "MnuModel", 1061, true, ""},       {"mnuEditCH", "mnuEdit", 1011, true, ""},
        {"mnuEditCH_Normal", "mnuEditCH", 1070, true, ""},  {"mnuEditCH_Limit", "mnuEditCH", 1071, true, ""},
        {"mnuEditCH_Hyper1", "mnuEditCH", 1072, true, ""},  {"mnuEditCH_Hyper2", "mnuEditCH", 1073, true, ""},
        {"MnuViewRadio", "mnuEdit", 1022, false, ""},       {"MnuViewSetMode", "mnuEdit", 1021, true, ""},
        {"MnuViewDTMF", "mnuEdit", 1023, true, ""},         {"MnuView2Tone", "mnuEdit", 1024, true, ""},
        {"MnuView5Tone", "mnuEdit", 1025, true, ""},        {"MnuViewScan", "mnuEdit", 2401, false, ""},
        {"MnuViewAlert", "mnuEdit", 2601, true, ""},        {"MnuCommBook", "mnuEdit", 1804, true, ""},
        {"MnuViewNote", "mnuEdit", 3301, true, ""},         {"MnuEMg", "mnuEdit", 1028, true, ""},
        {"mnuTestData", "mnuEdit", 8001, false, ""},        {"mnuEditBar0", "mnuEdit", 0, true, ""},
        {"MnuCHBatch", "mnuEdit", 1029, true, ""},          {"MnuSetCom", "MnuSet", 1031, true, ""},
        {"MnuSetLanguage", "MnuSet", 1032, true, ""},       {"MnuSetInit", "MnuSet", 1033, true, ""},
        {"mnuProRead", "mnuPro", 1041, true, ""},           {"MnuProWrite", "mnuPro", 1042, true, ""},
        {"MnuProPassWord", "mnuPro", 1043, true, ""},       {"MnuViewToolBar", "MnuView", 1026, true, ""},
        {"MnuViewStatusBar", "MnuView", 1027, true, ""},    {"MnuHelpContent", "MnuHelp", 1051, false, ""},
        {"MnuHelpAbout", "MnuHelp", 1052, true, ""},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* action = window->menuAction(QLatin1String(item.name));
        ASSERT_NE(action, nullptr);
        QMenu* menu = window->findChild<QMenu*>(QLatin1String(item.parent));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->actions().contains(action));
        EXPECT_EQ(action->isVisible(), item.visible);
        // Only visible items must be enabled; hidden ones may be in either state.
        if (item.visible) {
            EXPECT_TRUE(action->isEnabled());
        }
        // An empty string gives an empty QKeySequence, so an item listed with "" must carry no
        // shortcut at all.
        EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(item.shortcut)));
        if (item.key != 0) {
            // The non-empty check comes first so the equality cannot pass with both texts missing.
            EXPECT_FALSE(lang(item.key).isEmpty());
            EXPECT_EQ(action->text(), lang(item.key));
        } else {
            EXPECT_TRUE(action->isSeparator());
        }
    }

    // Pairs each top-level menu's object name with its title, in menu bar order.
    QStringList bar;
    for (QAction* action : window->menuBar()->actions())
        bar << action->menu()->objectName() + QLatin1Char('=') + action->text();
    EXPECT_EQ(bar, (QStringList{"mnuFile=" + lang(1000), "MnuModel=" + lang(1060), "mnuEdit=" + lang(1010),
                                "MnuSet=" + lang(1030), "mnuPro=" + lang(1040), "MnuView=" + lang(1020),
                                "MnuHelp=" + lang(1050)}));
    // The hidden Print item and the hidden separator mnuFileBar0 drop out, which leaves a single
    // separator before Exit.
    EXPECT_EQ(visibleItems(QStringLiteral("mnuFile")),
              (QStringList{"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "-", "mnuFileExit"}));
    // Both bar toggles start checked because both bars start visible.
    EXPECT_TRUE(window->menuAction(QStringLiteral("MnuViewToolBar"))->isChecked());
    EXPECT_TRUE(window->menuAction(QStringLiteral("MnuViewStatusBar"))->isChecked());
}

TEST_F(MainWindowTest, SwitchesShowTheScanAndHelpItemsAndTheScanNode) {
    // Set before open so Form_Load builds with these switches. With them the scan and help-content
    // items appear, the alert item hides, and the tree gains N10 and loses N11, which is the
    // reverse of the defaults in the menu table.
    app->State->Views = {-1, 0, -1};
    open();
    EXPECT_TRUE(window->menuAction(QStringLiteral("MnuViewScan"))->isVisible());
    EXPECT_TRUE(window->menuAction(QStringLiteral("MnuHelpContent"))->isVisible());
    EXPECT_FALSE(window->menuAction(QStringLiteral("MnuViewAlert"))->isVisible());
    QStringList keys;
    for (QTreeWidgetItemIterator it(window->tree()); *it; ++it)
        keys << (*it)->data(0, Qt::UserRole).toString();
    EXPECT_TRUE(keys.contains(QStringLiteral("N10")));
    EXPECT_FALSE(keys.contains(QStringLiteral("N11")));
}

TEST_F(MainWindowTest, MenuItemsToolButtonsAndTreeNodesDispatchTheirCommands) {
    open();
    struct Case {
        const char* source;  // "m" menu item, "t" tool-bar key, "n" tree key
        const char* name;
        std::optional<Command> command;
    };
    // Rows with nullopt must launch nothing. Those rows are mnuTestData, tool keys that differ
    // only in case or by a trailing space, the root N0, and a lowercase tree key.
    const Case cases[] = {
        {"m", "mnuFileNew", Command::FileNew},          {"m", "mnuFileOpen", Command::FileOpen},
        {"m", "mnuFileSave", Command::FileSave},        {"m", "mnuFileSaveAs", Command::FileSaveAs},
        {"m", "mnuFilePrint", Command::FilePrint},      {"m", "MnuModelInfo", Command::ModelInfo},
        {"m", "mnuEditCH_Normal", Command::PageNormal}, {"m", "mnuEditCH_Limit", Command::PageLimit},
        {"m", "mnuEditCH_Hyper1", Command::PageHyper1}, {"m", "mnuEditCH_Hyper2", Command::PageHyper2},
        {"m", "MnuViewRadio", Command::PageRadio},      {"m", "MnuViewSetMode", Command::FunctionSettings},
        {"m", "MnuViewDTMF", Command::Dtmf},            {"m", "MnuView2Tone", Command::TwoTone},
        {"m", "MnuView5Tone", Command::FiveTone},       {"m", "MnuViewScan", Command::ScanSettings},
        {"m", "MnuViewAlert", Command::AlertSettings},  {"m", "MnuCommBook", Command::CommBook},
        {"m", "MnuViewNote", Command::EventRecords},    {"m", "MnuEMg", Command::EmbeddedInfo},
        {"m", "mnuTestData", std::nullopt},             {"m", "MnuCHBatch", Command::ChannelBatch},
        {"m", "MnuSetCom", Command::PortSettings},      {"m", "MnuSetLanguage", Command::Language},
        {"m", "MnuSetInit", Command::Initialise},       {"m", "mnuProRead", Command::RadioRead},
        {"m", "MnuProWrite", Command::RadioWrite},      {"m", "MnuProPassWord", Command::PassWord},
        {"m", "MnuHelpAbout", Command::About},
        {"t", "TNewFile", Command::FileNew},            {"t", "TOpenFile", Command::FileOpen},
        {"t", "TSaveFile", Command::FileSave},          {"t", "TCommRead", Command::RadioRead},
        {"t", "TCommPort", Command::PortSettings},      {"t", "TCommWrite", Command::RadioWrite},
        {"t", "TAbout", Command::About},                {"t", "tnewfile", std::nullopt},
        {"t", "TNewFile ", std::nullopt},
        {"n", "N0", std::nullopt},                      {"n", "N1", Command::ShowChannelPage},
        {"n", "N100", Command::PageNormal},             {"n", "N101", Command::PageLimit},
        {"n", "N102", Command::PageHyper1},             {"n", "N103", Command::PageHyper2},
        {"n", "N4", Command::FunctionSettings},         {"n", "N5", Command::Dtmf},
        {"n", "N6", Command::TwoTone},                  {"n", "N7", Command::FiveTone},
        {"n", "N8", Command::CommBook},                 {"n", "N9", Command::EmbeddedInfo},
        {"n", "N10", Command::ScanSettings},            {"n", "N11", Command::AlertSettings},
        {"n", "N15", Command::EventRecords},            {"n", "n4", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.name);
        launcher.launched.clear();
        const QString name = QLatin1String(c.name);
        switch (c.source[0]) {
        case 'm': window->menuAction(name)->trigger(); break;
        case 't':
            // Keys with no button, the misspelled rows, go straight to tbToolBar_ButtonClick,
            // which must ignore them.
            if (QAction* button = window->toolButton(name))
                button->trigger();
            else
                window->tbToolBar_ButtonClick(name);
            break;
        // Tree keys reach tvTreeView_NodeClick by key alone, with no item involved.
        default: window->tvTreeView_NodeClick(name); break;
        }
        // The expected result is exactly one launch, so a command fired twice fails the case.
        if (c.command)
            EXPECT_EQ(launcher.launched, std::vector<Command>{*c.command});
        else
            EXPECT_TRUE(launcher.launched.empty());
    }
}

// A real mouse click at the centre of the node's rectangle must reach the dispatch through the
// tree widget's own signals.
TEST_F(MainWindowTest, ClickingATreeNodeRunsItsCommand) {
    open();
    QTreeWidgetItem* dtmf = nullptr;
    // The node is found by key, not by position, so the test does not depend on the tree's order.
    for (QTreeWidgetItemIterator it(window->tree()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole) == QStringLiteral("N5"))
            dtmf = *it;
    ASSERT_NE(dtmf, nullptr);
    const QRect rect = window->tree()->visualItemRect(dtmf);
    QTest::mouseClick(window->tree()->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(launcher.launched, std::vector<Command>{Command::Dtmf});
}

// Keys that move the selection only pass over the nodes: a channel page follows the
// selection, as a click on it would, but a node that opens a window or reads the radio
// runs only on Enter or Space; keys that only fold or unfold choose nothing.
TEST_F(MainWindowTest, TreeArrowsRunOnlyPageNodesEnterAndSpaceChoose) {
    open();
    QTreeWidget* tree = window->tree();
    // Returns the first item with the key, or null, so a missing key makes the later comparison
    // fail.
    const auto node = [tree](const char* key) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String(key))
                return *it;
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    // The tree gets focus and a starting node; a current item set by the program must not launch
    // anything.
    tree->setFocus();
    tree->setCurrentItem(node("N1"));
    ASSERT_TRUE(launcher.launched.empty()) << "a selection made by the program runs nothing";
    struct Case {
        Qt::Key key;
        const char* lands;
        std::optional<Command> runs;
    };
    // The cases trace one path from N1. Down reaches N100 and N101 and runs their pages. Return,
    // Enter and Space rerun the current page, and Up returns to N100. Left moves to the parent N1
    // and runs it, a second Left only folds N1, and Right unfolds it. End jumps to the last node
    // N9 and Up moves to N15, neither running anything until Return runs event records. Up to N8
    // runs nothing until Space, and Home reaches the root, which runs nothing.
    const Case cases[] = {
        {Qt::Key_Down, "N100", Command::PageNormal}, {Qt::Key_Down, "N101", Command::PageLimit},
        {Qt::Key_Return, "N101", Command::PageLimit}, {Qt::Key_Enter, "N101", Command::PageLimit},
        {Qt::Key_Space, "N101", Command::PageLimit},  {Qt::Key_Up, "N100", Command::PageNormal},
        {Qt::Key_Left, "N1", Command::ShowChannelPage}, {Qt::Key_Left, "N1", std::nullopt},
        {Qt::Key_Right, "N1", std::nullopt},          {Qt::Key_End, "N9", std::nullopt},
        {Qt::Key_Up, "N15", std::nullopt},            {Qt::Key_Return, "N15", Command::EventRecords},
        {Qt::Key_Up, "N8", std::nullopt},             {Qt::Key_Space, "N8", Command::CommBook},
        {Qt::Key_Home, "N0", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lands);
        launcher.launched.clear();
        QTest::keyClick(tree, c.key);
        // The selection must land on the expected node whether or not anything ran.
        EXPECT_EQ(tree->currentItem(), node(c.lands));
        if (c.runs)
            EXPECT_EQ(launcher.launched, std::vector<Command>{*c.runs});
        else
            EXPECT_TRUE(launcher.launched.empty());
    }
}

// Every tool-bar button has a tip: the menu text without its mnemonic.
TEST_F(MainWindowTest, ToolTipsAreTheMenuTextsWithoutMnemonics) {
    open();
    const auto tips = [this] {
        QStringList shown;
        // The tips are read in ToolBarTable order, so the expected lists follow the table, not the
        // button layout.
        for (const shell::ToolButtonEntry& entry : shell::ToolBarTable())
            shown << window->toolButton(QLatin1String(entry.key))->toolTip();
        return shown;
    };
    EXPECT_EQ(tips(), (QStringList{"New", "Open...", "Save", "Read from Radio", "Port Settings...",
                                   "Write to Radio", "About..."}));
    config::SetLanguage(app->State->Language, config::kLangChinese);
    // Form_ReLoad re-reads the texts on the same window; no new window is built.
    window->Form_ReLoad();
    EXPECT_EQ(tips(), (QStringList{"新建", "打开...", "保存", "从对讲机读取", "端口设置...",
                                   "写入对讲机", "关于..."}));
}

TEST_F(MainWindowTest, TreeOrderTextsAndFileFilterInBothLanguages) {
    open();
    // Alert Settings (N11) sits between 5-Tone and Communication Book, so the order follows the
    // tree table, not the key numbers. Node texts such as "ZT319KE", "CH" and "DTMF" read the same
    // in both languages.
    const std::vector<QString> english = {
        "ZT319KE|N0", "  CH|N1", "    Normal Channels|N100", "    Limit Channels|N101",
        "    Hyper Channels 1|N102", "    Hyper Channels 2|N103", "  Function Settings|N4", "  DTMF|N5",
        "  2-Tone|N6", "  5-Tone|N7", "  Alert Settings|N11", "  Communication Book|N8",
        "  Event Records|N15", "  Embedded Information|N9"};
    EXPECT_EQ(treeTexts(), english);
    EXPECT_EQ(window->DataFileFilter(), QStringLiteral("Data File (*.dat)|*.dat"));
    EXPECT_TRUE(window->tree()->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(window->tree()->topLevelItem(0)->child(0)->isExpanded());
    // Nothing is selected after loading, so no node counts as chosen until the user acts.
    EXPECT_EQ(window->tree()->selectedItems().size(), 0);

    config::SetLanguage(app->State->Language, config::kLangChinese);
    window->Form_ReLoad();
    const std::vector<QString> chinese = {
        "ZT319KE|N0", "  CH|N1", "    普通信道|N100", "    限制信道|N101", "    超级信道1|N102",
        "    超级信道2|N103", "  功能设定|N4", "  DTMF|N5", "  两音|N6", "  五音|N7", "  告警设置|N11",
        "  通信簿|N8", "  事件记录|N15", "  嵌入信息|N9"};
    EXPECT_EQ(treeTexts(), chinese);
    EXPECT_EQ(window->DataFileFilter(), QStringLiteral("数据文件 (*.dat)|*.dat"));
    // The Chinese menu text keeps its mnemonic as a "(&N)" suffix, while the tool tip on the next
    // line drops it.
    EXPECT_EQ(window->menuAction(QStringLiteral("mnuFileNew"))->text(), QStringLiteral("新建(&N)"));
    EXPECT_EQ(window->toolButton(QStringLiteral("TAbout"))->toolTip(), QStringLiteral("关于..."));
}

// After the switch to English the viewport must be at least as wide as the column's widest text,
// and the tree never narrower than before. Switching back does not shrink it.
TEST_F(MainWindowTest, TreeWidensToItsTextsAfterALanguageChange) {
    // Opened in Chinese, whose node texts are short, then switched to English.
    config::SetLanguage(app->State->Language, config::kLangChinese);
    open();
    const int chineseWidth = window->tree()->width();
    config::SetLanguage(app->State->Language, config::kLangEnglish);
    window->Form_ReLoad();
    // Called through QAbstractItemView, where sizeHintForColumn is public; QTreeView declares its
    // override protected.
    const QAbstractItemView* view = window->tree();
    EXPECT_GE(window->tree()->viewport()->width(), view->sizeHintForColumn(0));
    EXPECT_GE(window->tree()->width(), chineseWidth);

    // Back in Chinese the wider tree stays as it is.
    const int englishWidth = window->tree()->width();
    config::SetLanguage(app->State->Language, config::kLangChinese);
    window->Form_ReLoad();
    EXPECT_EQ(window->tree()->width(), englishWidth);
}

// The tree starts just below the tool bar and ends at the top of the status bar, and the grid pane
// shares the tree's top but is 30 twips shorter. Hiding the tool bar raises both by the tool bar's
// height, and hiding the status bar stretches the tree to the window's bottom.
TEST_F(MainWindowTest, BarTogglesMoveTreeAndGrids) {
    open();
    window->resize(1000, 700);
    QWidget* tree = window->tree();
    QWidget* pane = window->findChild<QWidget*>(QStringLiteral("MSFlexGrid1"));
    ASSERT_NE(pane, nullptr);
    // Both helpers measure in the window's coordinates, so the tool bar and status bar positions
    // compare directly with the tree's.
    auto top = [this](QWidget* w) { return w->mapTo(window.get(), QPoint(0, 0)).y(); };
    auto bottom = [this](QWidget* w) { return w->mapTo(window.get(), QPoint(0, w->height())).y(); };
    const int toolBarHeight = window->toolBar()->height();
    const int statusTop = window->statusBar()->mapTo(window.get(), QPoint(0, 0)).y();
    const int treeTop = top(tree);
    EXPECT_EQ(treeTop, window->toolBar()->mapTo(window.get(), QPoint(0, toolBarHeight)).y());
    EXPECT_EQ(bottom(tree), statusTop);
    EXPECT_EQ(top(pane), treeTop);
    EXPECT_EQ(pane->height(), tree->height() - platform::TwipsToPixels(30));

    window->menuAction(QStringLiteral("MnuViewToolBar"))->trigger();
    EXPECT_TRUE(window->toolBar()->isHidden());
    EXPECT_FALSE(window->menuAction(QStringLiteral("MnuViewToolBar"))->isChecked());
    EXPECT_EQ(top(tree), treeTop - toolBarHeight);
    EXPECT_EQ(top(pane), top(tree));

    window->menuAction(QStringLiteral("MnuViewStatusBar"))->trigger();
    EXPECT_TRUE(window->statusBar()->isHidden());
    EXPECT_EQ(bottom(tree), window->height());
    // The 30-twip difference between the pane and the tree still holds after the tree grows.
    EXPECT_EQ(pane->height(), tree->height() - platform::TwipsToPixels(30));

    window->menuAction(QStringLiteral("MnuViewToolBar"))->trigger();
    // Showing the tool bar again restores the tree's first top.
    EXPECT_EQ(top(tree), treeTop);
}

// A press on the strip starts a drag and shows the bar, a move leaves the tree alone, and the
// release sets the new width. The width is the start plus the moved pixels in twips, held to at
// least 30 twips and at most half the frame width.
TEST_F(MainWindowTest, SplitterDragStopsAtThirtyTwipsAndAtHalfTheWindow) {
    open();
    window->resize(1200, 700);
    QWidget* strip = window->splitter();
    // Uses the frame width, borders included, converted to twips and halved with integer division.
    const int halfWidth = platform::PixelsToTwips(window->frameGeometry().width()) / 2;
    struct Case {
        int mouseX;  // pixels from the strip's left edge
        int treeWidth;  // twips after the drag
    };
    // 40 pixels right adds PixelsToTwips(40) to the start. -2000 falls below the minimum and stops
    // at 30, and 2000 passes the maximum and stops at half. The first row reads splitterLeft
    // before any drag, which matches the first iteration's start.
    const Case cases[] = {
        {40, window->frameLayout().splitterLeft + platform::PixelsToTwips(40)},
        {-2000, 30},
        {2000, halfWidth},
    };
    for (const Case& c : cases) {
        // Read anew for each case, because each drag starts where the previous one left the
        // splitter.
        const int from = window->frameLayout().splitterLeft;
        sendMouse(strip, QEvent::MouseButtonPress, 0);
        EXPECT_TRUE(window->SplitterDragging);
        EXPECT_FALSE(window->splitterBar()->isHidden());
        sendMouse(strip, QEvent::MouseMove, c.mouseX);
        EXPECT_EQ(window->frameLayout().treeWidth, from) << "the tree waits for the release";
        sendMouse(strip, QEvent::MouseButtonRelease, c.mouseX);
        EXPECT_FALSE(window->SplitterDragging);
        EXPECT_TRUE(window->splitterBar()->isHidden());
        EXPECT_EQ(window->frameLayout().treeWidth, c.treeWidth) << c.mouseX;
        // The tree's pixel width is the twip width converted back.
        EXPECT_EQ(window->tree()->width(), platform::TwipsToPixels(c.treeWidth));
    }
}

// Exit hides the main window and every other shown window and writes the feature flags to
// Setting.ini. It asks nothing.
TEST_F(MainWindowTest, ExitClosesEveryOtherWindowAndWritesTheFeatureFlags) {
    open();
    QDialog loose;  // a window loaded and shown beside the main window
    loose.show();
    app->Link.Ident.FeatureFlags = {1, 0, 1, 0};
    window->menuAction(QStringLiteral("mnuFileExit"))->trigger();
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(loose.isHidden());
    // The file is compared byte for byte with the encoding of the four flags set above.
    EXPECT_EQ(readFile(QStringLiteral("Setting.ini")), QByteArray::fromHex("0100000001000000"));
    EXPECT_TRUE(prompts.shown().empty()) << "no question about unsaved data at exit";
}

TEST_F(MainWindowTest, WindowIsNeverNarrowerThan3000Twips) {
    open();
    window->resize(50, 400);
    // A resize below the minimum is raised to 3000 twips in pixels.
    EXPECT_EQ(window->width(), platform::TwipsToPixels(3000));
}

TEST_F(MainWindowTest, FirstStartOrADamagedStoreCoversTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* position;  // MainLeft and MainTop
        const char* size;      // MainWidth and MainHeight
    };
    // A null entry writes no keys, for a first start. The rest are non-numbers, empty text, an
    // out-of-range number, zero, and a negative size. Each case must open at the available area's
    // top-left with the frame exactly covering that area.
    const Case cases[] = {{nullptr, nullptr}, {"abc", "abc"}, {"", ""}, {"1e99", "1e99"},
                          {"0", "0"}, {"0", "-15"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size ? c.size : "<none>");
        if (c.position) {
            for (const char* key : {"MainLeft", "MainTop"})
                userSettings.setValue(QStringLiteral("Settings/") + QLatin1String(key), QLatin1String(c.position));
            for (const char* key : {"MainWidth", "MainHeight"})
                userSettings.setValue(QStringLiteral("Settings/") + QLatin1String(key), QLatin1String(c.size));
        }
        // Each open builds a new window that reads the values just stored.
        open();
        EXPECT_EQ(window->pos(), screen.topLeft());
        EXPECT_EQ(window->frameGeometry(), screen) << "the frame covers the screen, no more";
    }
}

TEST_F(MainWindowTest, APositionOffEveryScreenOpensOnTheScreen) {
    userSettings.setValue(QStringLiteral("Settings/MainLeft"), QStringLiteral("900000"));
    userSettings.setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("900000"));
    userSettings.setValue(QStringLiteral("Settings/MainWidth"), QStringLiteral("9000"));
    userSettings.setValue(QStringLiteral("Settings/MainHeight"), QStringLiteral("6000"));
    open();
    // Only the position falls back to the available area; the stored 9000 by 6000 twips size is
    // kept.
    EXPECT_EQ(window->pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    EXPECT_EQ(window->size(), QSize(platform::TwipsToPixels(9000), platform::TwipsToPixels(6000)));
}

TEST_F(MainWindowTest, PositionRoundTripsAndIsNotSavedWhileMinimised) {
    open();
    // Within the test screen's 800 x 600, which a restored window is fitted to.
    window->resize(700, 500);
    window->move(30, 45);
    // Closing stores the position and size in twips. It also writes Setting.ini as eight zero
    // bytes.
    window->close();
    EXPECT_EQ(userSettings.value(QStringLiteral("Settings/MainLeft")).toString(),
              QString::number(platform::PixelsToTwips(30)));
    EXPECT_EQ(userSettings.value(QStringLiteral("Settings/MainWidth")).toString(),
              QString::number(platform::PixelsToTwips(700)));
    EXPECT_EQ(readFile(QStringLiteral("Setting.ini")), QByteArray(8, '\0'));

    open();
    // The reopened window comes back at the same pixels, so the conversion to twips and back loses
    // nothing at these values.
    EXPECT_EQ(window->pos(), QPoint(30, 45));
    EXPECT_EQ(window->size(), QSize(700, 500));
    window->move(100, 100);
    // The move to (100, 100) is followed by minimising, so the close must not store it, and
    // MainLeft keeps the first value.
    window->showMinimized();
    window->close();
    EXPECT_EQ(userSettings.value(QStringLiteral("Settings/MainLeft")).toString(),
              QString::number(platform::PixelsToTwips(30)));
}

}  // namespace

namespace {

// Every key of the menus, tool bar and tree has a text in both language files, and the
// Chinese text is not the English one (a few names, such as "DTMF", read the same).
TEST(MainWindowTexts, EveryKeyHasATextInBothLanguages) {
    // Gathers the menu keys except separators, the tool-tip keys except 0, and the keys of tree
    // nodes whose text comes from the language file.
    std::vector<int> keys;
    for (const shell::MenuEntry& entry : shell::MenuTable())
        if (entry.key != 0)
            keys.push_back(entry.key);
    for (const shell::ToolButtonEntry& entry : shell::ToolBarTable())
        if (entry.toolTipKey != 0)
            keys.push_back(entry.toolTipKey);
    for (const shell::TreeNodeEntry& entry : shell::TreeTable())
        if (entry.source == shell::TreeTextSource::Language)
            keys.push_back(entry.textKey);
    testing_support::ExpectTextsInBothLanguages(keys, {5023});
}

}  // namespace

namespace {

// Has no SetUp of its own, so the test starts the application itself and wires the real commands.
class ConnectedCommandsTest : public shell_testing::ShellFixture {};

// The port dialog and the password prompt open from the menu and the tool bar.
TEST_F(ConnectedCommandsTest, PortDialogAndPasswordPromptOpen) {
    ASSERT_TRUE(shell::StartUp(makeApp()));
    // The window launches through app->Commands, which ConnectCommands connects to the real
    // dialogs.
    frmMain window(*app, app->Commands);
    shell::ConnectCommands(*app, window);
    window.Form_Load();

    // Each runWindow handler checks the class of a dialog that opens and answers it with 0, and
    // exhausted() confirms both dialogs appeared.
    prompts.runWindow([](QDialog& dialog) {
        EXPECT_EQ(dialog.metaObject()->className(), std::string("radiolink::FrmComSet"));
        return 0;
    });
    window.toolButton(QStringLiteral("TCommPort"))->trigger();
    prompts.runWindow([](QDialog& dialog) {
        EXPECT_EQ(dialog.metaObject()->className(), std::string("radiolink::FrmPassWord"));
        return 0;
    });
    window.menuAction(QStringLiteral("MnuProPassWord"))->trigger();
    EXPECT_TRUE(prompts.exhausted());
}

}  // namespace

namespace {

// A channel pane that records what the window asks of it.
class RecordingPane : public QWidget, public shell::ChannelPane {
public:
    // Each call the window makes is recorded by name, in order.
    QStringList calls;
    // Returns itself, so the window places and sizes this very object.
    QWidget* widget() override { return this; }
    void ShowListByData() override { calls << QStringLiteral("ShowListByData"); }
    void ReShowListByData() override { calls << QStringLiteral("ReShowListByData"); }
};

TEST_F(MainWindowTest, TheChannelPaneIsPlacedAndRefilled) {
    window = std::make_unique<frmMain>(*app, launcher);
    auto* pane = new RecordingPane;
    // Setting a pane before Form_Load removes the MSFlexGrid1 grid and parents the pane to the
    // central widget, so Qt deletes the pane with the window.
    window->SetChannelPane(pane);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("MSFlexGrid1")), nullptr) << "the grid is gone";
    EXPECT_EQ(pane->parentWidget(), window->centralWidget());

    window->Form_Load();
    window->show();
    window->resize(1000, 700);
    // Loading fills the pane once with ShowListByData.
    EXPECT_EQ(pane->calls, QStringList{QStringLiteral("ShowListByData")});
    const shell::FrameLayout& layout = window->frameLayout();
    // The pane's geometry is the layout's grid, in twips, converted to pixels.
    EXPECT_EQ(pane->x(), platform::TwipsToPixels(layout.grid.left));
    EXPECT_EQ(pane->width(), platform::TwipsToPixels(layout.grid.width));
    EXPECT_EQ(pane->height(), platform::TwipsToPixels(layout.grid.height));

    pane->calls.clear();
    // Clicking the root asks nothing of the pane. ReShowListByData is passed through, and a reload
    // fills the pane again.
    window->tvTreeView_NodeClick(QStringLiteral("N0"));
    window->ReShowListByData();
    window->Form_ReLoad();
    EXPECT_EQ(pane->calls, (QStringList{"ReShowListByData", "ShowListByData"}));
}

}  // namespace
