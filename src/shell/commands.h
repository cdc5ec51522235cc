#pragma once
// The main window's commands and the three ways to reach them: menu items, tool-bar
// buttons and nodes of the category tree. All three resolve to a Command and run through
// one place, so a tree node does exactly what its menu item does.
#include "config/feature_switches.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace shell {

enum class Command {
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FilePrint,
    FileExit,
    ModelInfo,
    PageNormal,
    PageLimit,
    PageHyper1,
    PageHyper2,
    PageRadio,
    ShowChannelPage,  // tree node "CH": grid 0 in front, the page as it is
    FunctionSettings,
    Dtmf,
    TwoTone,
    FiveTone,
    ScanSettings,
    AlertSettings,
    CommBook,
    EventRecords,
    EmbeddedInfo,
    ChannelBatch,
    PortSettings,
    Language,
    Initialise,
    RadioRead,
    RadioWrite,
    PassWord,
    ToggleToolBar,
    ToggleStatusBar,
    HelpContents,
    About,
};

// ---- Menus -----------------------------------------------------------------------------

enum class MenuVisibility { Always, Never, ScanSwitch, AlertSwitch, HelpSwitch };

struct MenuEntry {
    const char* name;    // the item's name, also its object name
    const char* parent;  // the top-level menu it belongs to; nullptr for a top-level menu
    int key;             // language key of the caption; 0 for a separator
    const char* shortcut;
    MenuVisibility shown;
    std::optional<Command> command;  // nothing for menus, submenus and separators
    const char* submenu = nullptr;   // the submenu an item sits in below its menu
    bool checkable = false;
};

// Every menu and item in menu-bar and menu order; a separator has key 0.
const std::vector<MenuEntry>& MenuTable();

// Whether an entry is shown under the program's switches.
bool MenuShown(MenuVisibility shown, const config::ViewFlags& views);

std::optional<Command> CommandForMenuItem(const QString& name);

// ---- Tool bar --------------------------------------------------------------------------

struct ToolButtonEntry {
    const char* key;
    int toolTipKey;  // 0: the button has no tool tip
    Command command;
    bool separatorAfter;
};

const std::vector<ToolButtonEntry>& ToolBarTable();

// The command of a button key, compared exactly and case-sensitively; nothing for others.
std::optional<Command> CommandForToolButton(const QString& key);

// ---- Category tree ---------------------------------------------------------------------

enum class TreeTextSource { ModelName, Fixed, Language };

struct TreeNodeEntry {
    const char* key;
    const char* parent;  // nullptr for the root
    TreeTextSource source;
    int textKey;  // language key when source is Language
    MenuVisibility shown;
    bool expanded;
};

// The nodes in the order they are added; each is the last child of its parent.
const std::vector<TreeNodeEntry>& TreeTable();

// The text the category tree shows for the fixed "CH" node.
inline constexpr char16_t kChannelNodeText[] = u"CH";

std::optional<Command> CommandForTreeKey(const QString& key);

// True for the tree's commands that only change the channel page: they follow the
// selection as it moves over their nodes. The others run only when their node is chosen.
bool FollowsTreeSelection(Command command);

// ---- Running commands ------------------------------------------------------------------

// Runs a command. The main window's frame commands are handled by the window itself; the
// other commands are connected here by the windows that carry them out.
class CommandLauncher {
public:
    virtual ~CommandLauncher() = default;
    virtual void launch(Command command) = 0;
};

// The launcher of the running program: a handler per command; a command without one does
// nothing.
class CommandRegistry : public CommandLauncher {
public:
    void connect(Command command, std::function<void()> handler);
    bool isConnected(Command command) const;
    void launch(Command command) override;

private:
    std::map<Command, std::function<void()>> handlers_;
};

}  // namespace shell
