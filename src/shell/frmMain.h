#pragma once
// The main window: menus, tool bar, category tree, channel pane with the splitter between
// them, and the status bar. It lives for the whole run; closing it ends the program.
#include "config/main_window_hooks.h"
#include "shell/commands.h"
#include "shell/frame_layout.h"

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <utility>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace shell {

class ChannelPane;
struct ShellApp;

class frmMain : public QMainWindow, public config::MainWindowHooks {
    Q_OBJECT

public:
    // Commands the window does not carry out itself go to `launcher`.
    frmMain(ShellApp& app, CommandLauncher& launcher, QWidget* parent = nullptr);
    ~frmMain() override;

    // Prepares the window before it is shown: switches, language, position, tree, list.
    void Form_Load();
    // Applies the current language again: captions, tree and channel list.
    void Form_ReLoad();
    // Rebuilds the category tree and the data-file filter in the current language.
    void LoadShowTree();
    // Lays the window out for a tree width of x twips.
    void SizeControls(double x);
    void ShowListByData();
    void ReShowListByData() override;
    void ShowStatusText(const QString& text) override;
    void ReShowGrid(int16_t rIndex, int16_t rRow, int16_t rCol) override;

    // The one place where menu items, tool-bar buttons and tree nodes end up; false when
    // an open cell editor refused its value and the command did not run.
    bool RunCommand(Command command);
    void tbToolBar_ButtonClick(const QString& key);
    void tvTreeView_NodeClick(const QString& key);
    // The selection moved onto a node by the keyboard.
    void tvTreeView_NodeSelected(const QString& key);

    // The filter of the data-file open and save dialogs, in the program's "a|b" form.
    const QString& DataFileFilter() const { return dlgCommonDialogFilter; }

    QAction* menuAction(const QString& name) const;
    QAction* toolButton(const QString& key) const;
    QTreeWidget* tree() const { return tvTreeView; }
    QToolBar* toolBar() const { return tbToolBar; }
    QWidget* splitter() const { return imgSplitter; }
    QWidget* splitterBar() const { return picSplitter; }
    ChannelPane& channelPane() const { return *pane; }
    // Puts `channelPane` into the right-hand pane in place of the channel grid (tests put a
    // recording pane there). The window takes the pane's widget as its child.
    void SetChannelPane(ChannelPane* channelPane);
    // The last layout applied, in twips.
    const FrameLayout& frameLayout() const { return layout_; }

    // Asked before the window closes (Exit, the close box); false keeps the program open.
    void SetQueryUnload(std::function<bool()> mayUnload) { queryUnload_ = std::move(mayUnload); }

    // True while the splitter bar is being dragged.
    bool SplitterDragging = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateFrame();
    // Makes the tree at least as wide as its texts need.
    void WidenTreeToTexts();
    void ApplyMenuSwitches();
    // Captions and tool tips in the current language.
    void ApplyLanguage();
    void RestorePosition();
    void SavePosition();
    void UpdateClock();
    FrameMetrics MeasureFrame() const;
    void runTreeCommand(Command command);

    void imgSplitter_MouseDown();
    void imgSplitter_MouseMove(int mouseX);
    void imgSplitter_MouseUp();
    void MnuViewToolBar_Click();
    void MnuViewStatusBar_Click();
    void mnuFileExit_Click();
    void MnuHelpContent_Click();
    void Form_Unload();

    ShellApp& app_;
    CommandLauncher& launcher_;

    std::map<QString, QAction*> actions_;  // menu items and menus by name
    std::map<QString, QMenu*> menus_;
    QToolBar* tbToolBar = nullptr;
    QTreeWidget* tvTreeView = nullptr;
    QWidget* imgSplitter = nullptr;
    QWidget* picSplitter = nullptr;
    ChannelPane* pane = nullptr;
    QLabel* statusText = nullptr;
    QLabel* statusDate = nullptr;
    QLabel* statusTime = nullptr;
    QTimer* clock_ = nullptr;

    std::function<bool()> queryUnload_;
    QString dlgCommonDialogFilter;
    FrameLayout layout_;
    int dragBarLeft_ = 0;  // twips, while the splitter is dragged
};

}  // namespace shell
