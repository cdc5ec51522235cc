/*
 * Holds the fixed tables behind the main window's menus, tool bar and category tree, and the
 * lookups that turn an item's name or key into a Command. Menu entries and tree nodes carry a
 * MenuVisibility that MenuShown resolves against the view flags. Each lookup is a linear, exact,
 * case-sensitive search that returns nothing for an unknown name. CommandRegistry keeps one
 * handler per Command; connect replaces any earlier one, and launch runs it only when one is
 * present and non-empty.
 */
#include "shell/commands.h"

namespace shell {
namespace {

using V = MenuVisibility;
using C = Command;

// Top-level menus name no parent; items name their menu, and the four page items also
// the submenu they sit in.
const std::vector<MenuEntry> kMenus = {
    {"mnuFile", nullptr, 1000, "", V::Always, std::nullopt},
    {"mnuFileNew", "mnuFile", 1001, "Ctrl+N", V::Always, C::FileNew},
    {"mnuFileOpen", "mnuFile", 1002, "Ctrl+O", V::Always, C::FileOpen},
    {"mnuFileSave", "mnuFile", 1003, "Ctrl+S", V::Always, C::FileSave},
    {"mnuFileSaveAs", "mnuFile", 1004, "", V::Always, C::FileSaveAs},
    {"mnuFileBar0", "mnuFile", 0, "", V::Never, std::nullopt},
    {"mnuFilePrint", "mnuFile", 1005, "", V::Never, C::FilePrint},
    {"mnuFileBar1", "mnuFile", 0, "", V::Always, std::nullopt},
    {"mnuFileExit", "mnuFile", 1006, "", V::Always, C::FileExit},

    {"MnuModel", nullptr, 1060, "", V::Always, std::nullopt},
    {"MnuModelInfo", "MnuModel", 1061, "", V::Always, C::ModelInfo},

    {"mnuEdit", nullptr, 1010, "", V::Always, std::nullopt},
    {"mnuEditCH", "mnuEdit", 1011, "", V::Always, std::nullopt},
    {"mnuEditCH_Normal", "mnuEdit", 1070, "", V::Always, C::PageNormal, "mnuEditCH"},
    {"mnuEditCH_Limit", "mnuEdit", 1071, "", V::Always, C::PageLimit, "mnuEditCH"},
    {"mnuEditCH_Hyper1", "mnuEdit", 1072, "", V::Always, C::PageHyper1, "mnuEditCH"},
    {"mnuEditCH_Hyper2", "mnuEdit", 1073, "", V::Always, C::PageHyper2, "mnuEditCH"},
    {"MnuViewRadio", "mnuEdit", 1022, "", V::Never, C::PageRadio},
    {"MnuViewSetMode", "mnuEdit", 1021, "", V::Always, C::FunctionSettings},
    {"MnuViewDTMF", "mnuEdit", 1023, "", V::Always, C::Dtmf},
    {"MnuView2Tone", "mnuEdit", 1024, "", V::Always, C::TwoTone},
    {"MnuView5Tone", "mnuEdit", 1025, "", V::Always, C::FiveTone},
    {"MnuViewScan", "mnuEdit", 2401, "", V::ScanSwitch, C::ScanSettings},
    {"MnuViewAlert", "mnuEdit", 2601, "", V::AlertSwitch, C::AlertSettings},
    {"MnuCommBook", "mnuEdit", 1804, "", V::Always, C::CommBook},
    {"MnuViewNote", "mnuEdit", 3301, "", V::Always, C::EventRecords},
    {"MnuEMg", "mnuEdit", 1028, "", V::Always, C::EmbeddedInfo},
    {"mnuTestData", "mnuEdit", 8001, "", V::Never, std::nullopt},
    {"mnuEditBar0", "mnuEdit", 0, "", V::Always, std::nullopt},
    {"MnuCHBatch", "mnuEdit", 1029, "", V::Always, C::ChannelBatch},

    {"MnuSet", nullptr, 1030, "", V::Always, std::nullopt},
    {"MnuSetCom", "MnuSet", 1031, "", V::Always, C::PortSettings},
    {"MnuSetLanguage", "MnuSet", 1032, "", V::Always, C::Language},
    {"MnuSetInit", "MnuSet", 1033, "", V::Always, C::Initialise},

    {"mnuPro", nullptr, 1040, "", V::Always, std::nullopt},
    {"mnuProRead", "mnuPro", 1041, "", V::Always, C::RadioRead},
    {"MnuProWrite", "mnuPro", 1042, "", V::Always, C::RadioWrite},
    {"MnuProPassWord", "mnuPro", 1043, "", V::Always, C::PassWord},

    {"MnuView", nullptr, 1020, "", V::Always, std::nullopt},
    {"MnuViewToolBar", "MnuView", 1026, "", V::Always, C::ToggleToolBar, nullptr, true},
    {"MnuViewStatusBar", "MnuView", 1027, "", V::Always, C::ToggleStatusBar, nullptr, true},

    {"MnuHelp", nullptr, 1050, "", V::Always, std::nullopt},
    {"MnuHelpContent", "MnuHelp", 1051, "", V::HelpSwitch, C::HelpContents},
    {"MnuHelpAbout", "MnuHelp", 1052, "", V::Always, C::About},
};

// Tool-tip keys reuse the caption keys of the matching menu items, such as 1001 for New and 1031
// for port settings; separatorAfter is set on Save and Write only.
const std::vector<ToolButtonEntry> kToolButtons = {
    {"TNewFile", 1001, C::FileNew, false},
    {"TOpenFile", 1002, C::FileOpen, false},
    {"TSaveFile", 1003, C::FileSave, true},
    {"TCommRead", 1041, C::RadioRead, false},
    {"TCommPort", 1031, C::PortSettings, false},
    {"TCommWrite", 1042, C::RadioWrite, true},
    {"TAbout", 1052, C::About, false},
};

using S = TreeTextSource;

// Each parent is listed before its children, so it already exists when a child is added; only N0
// and N1 start expanded. N10 and N11 follow the scan and alert switches just as their menu items
// do, and N1 takes the fixed kChannelNodeText.
const std::vector<TreeNodeEntry> kTreeNodes = {
    {"N0", nullptr, S::ModelName, 0, V::Always, true},
    {"N1", "N0", S::Fixed, 0, V::Always, true},
    {"N100", "N1", S::Language, 5070, V::Always, false},
    {"N101", "N1", S::Language, 5071, V::Always, false},
    {"N102", "N1", S::Language, 5072, V::Always, false},
    {"N103", "N1", S::Language, 5073, V::Always, false},
    {"N4", "N0", S::Language, 5021, V::Always, false},
    {"N5", "N0", S::Language, 5023, V::Always, false},
    {"N6", "N0", S::Language, 5024, V::Always, false},
    {"N7", "N0", S::Language, 5025, V::Always, false},
    {"N10", "N0", S::Language, 2400, V::ScanSwitch, false},
    {"N11", "N0", S::Language, 2600, V::AlertSwitch, false},
    {"N8", "N0", S::Language, 5804, V::Always, false},
    {"N15", "N0", S::Language, 3300, V::Always, false},
    {"N9", "N0", S::Language, 5028, V::Always, false},
};

// Pairs a tree node key with its command, kept apart from TreeNodeEntry so that a node can have no
// command at all.
struct TreeCommand {
    const char* key;
    Command command;
};

// Every node except the root N0 is listed here, so choosing N5 runs Dtmf exactly as MnuViewDTMF
// does, while N0 runs nothing.
const TreeCommand kTreeCommands[] = {
    {"N1", C::ShowChannelPage},  {"N100", C::PageNormal},     {"N101", C::PageLimit},
    {"N102", C::PageHyper1},     {"N103", C::PageHyper2},     {"N4", C::FunctionSettings},
    {"N5", C::Dtmf},             {"N6", C::TwoTone},          {"N7", C::FiveTone},
    {"N8", C::CommBook},         {"N9", C::EmbeddedInfo},     {"N10", C::ScanSettings},
    {"N11", C::AlertSettings},   {"N15", C::EventRecords},
};

}  // namespace

// The tables are namespace-scope constants, so the returned references stay valid for the whole
// run.
const std::vector<MenuEntry>& MenuTable() { return kMenus; }
const std::vector<ToolButtonEntry>& ToolBarTable() { return kToolButtons; }
const std::vector<TreeNodeEntry>& TreeTable() { return kTreeNodes; }

// Always and Never are fixed; each switch value shows its entry only when its flag is non-zero, so
// a ScanViewFlag of 0 hides both MnuViewScan and tree node N10.
bool MenuShown(MenuVisibility shown, const config::ViewFlags& views) {
    switch (shown) {
    case V::Always: return true;
    case V::Never: return false;
    case V::ScanSwitch: return views.ScanViewFlag != 0;
    case V::AlertSwitch: return views.AlertViewFlag != 0;
    case V::HelpSwitch: return views.HelpViewFlag != 0;
    }
    // Reached only for a value outside the enumeration, which is then hidden.
    return false;
}

// The first entry with a matching name decides. Menus, submenus and separators hold an empty
// command, so "mnuFile" gives nothing, just as an unknown name does.
std::optional<Command> CommandForMenuItem(const QString& name) {
    for (const MenuEntry& entry : kMenus)
        if (name == QLatin1String(entry.name))
            return entry.command;
    return std::nullopt;
}

// "TCommPort" gives PortSettings, while "tcommport" gives nothing because the comparison is exact.
std::optional<Command> CommandForToolButton(const QString& key) {
    for (const ToolButtonEntry& entry : kToolButtons)
        if (key == QLatin1String(entry.key))
            return entry.command;
    return std::nullopt;
}

// Searches kTreeCommands, not the node table, so "N0" and any unknown key give nothing.
std::optional<Command> CommandForTreeKey(const QString& key) {
    for (const TreeCommand& entry : kTreeCommands)
        if (key == QLatin1String(entry.key))
            return entry.command;
    return std::nullopt;
}

// Exactly the five commands of nodes N1 and N100 to N103 return true; every other command returns
// false, whether or not it has a tree node.
bool FollowsTreeSelection(Command command) {
    switch (command) {
    case Command::ShowChannelPage:
    case Command::PageNormal:
    case Command::PageLimit:
    case Command::PageHyper1:
    case Command::PageHyper2:
        return true;
    default:
        return false;
    }
}

// Assigning through operator[] replaces an earlier handler, so the last connect for a command
// wins. An empty function is stored as well and counts as connected.
void CommandRegistry::connect(Command command, std::function<void()> handler) {
    handlers_[command] = std::move(handler);
}

// Checks only the key, so a command stored with an empty handler still reports true.
bool CommandRegistry::isConnected(Command command) const {
    return handlers_.count(command) != 0;
}

// Does nothing for an unconnected command or an empty handler, so choosing an unwired menu item
// simply has no effect.
void CommandRegistry::launch(Command command) {
    const auto it = handlers_.find(command);
    if (it != handlers_.end() && it->second)
        it->second();
}

}  // namespace shell
