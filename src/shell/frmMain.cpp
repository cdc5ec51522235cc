#include "shell/frmMain.h"

#include "config/app_title.h"
#include "config/form_language.h"
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "platform/controls/window_rules.h"
#include "platform/numbers.h"
#include "platform/system_facts.h"
#include "platform/twips.h"
#include "platform/user_settings.h"
#include "shell/ChannelGrid.h"
#include "shell/mnemonics.h"
#include "shell/shell_app.h"
#include "shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace shell {
namespace {

using platform::PixelsToTwips;
using platform::TwipsToPixels;

// Where the splitter sits when the window opens.
constexpr int kInitialTreeWidth = 2400;
// The invisible grab strip is wider than the gap it stands for, so it can be caught.
constexpr int kSplitterGrabWidth = 90;

const QString kPositionSection = QStringLiteral("Settings/");
// Far beyond any screen: a stored position or size past it is damage.
constexpr double kLargestStoredTwips = 1.0e7;

QStyle::StandardPixmap ToolIcon(Command command) {
    switch (command) {
    case Command::FileNew: return QStyle::SP_FileIcon;
    case Command::FileOpen: return QStyle::SP_DialogOpenButton;
    case Command::FileSave: return QStyle::SP_DialogSaveButton;
    case Command::RadioRead: return QStyle::SP_ArrowDown;
    case Command::PortSettings: return QStyle::SP_ComputerIcon;
    case Command::RadioWrite: return QStyle::SP_ArrowUp;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

// A negative size from a tiny window is laid out as nothing.
int Px(int twips) { return TwipsToPixels(twips < 0 ? 0 : twips); }

// The category tree. Enter and Space choose the selected node, as a click on it does; a
// key that moves the selection only passes over the node it lands on.
class CategoryTree final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    std::function<void(QTreeWidgetItem*)> nodeChosen;
    std::function<void(QTreeWidgetItem*)> nodePassed;

    // The node the user's press or key moved the selection from takes it back: the command
    // of the node chosen did not run.
    void restoreNodeBefore() {
        if (!nodeBefore_)
            return;
        const QPersistentModelIndex before = *std::exchange(nodeBefore_, std::nullopt);
        if (!before.isValid())
            clearSelection();
        setCurrentIndex(before);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        nodeBefore_ = QPersistentModelIndex(currentIndex());
        QTreeWidget::mousePressEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        nodeBefore_ = QPersistentModelIndex(currentIndex());
        const QTreeWidgetItem* before = currentItem();
        QTreeWidget::keyPressEvent(event);
        QTreeWidgetItem* now = currentItem();
        if (!now)
            return;
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            nodeChosen(now);
        else if (now != before)
            nodePassed(now);
    }

private:
    std::optional<QPersistentModelIndex> nodeBefore_;
};

// The screen a window rectangle is on: the one holding its centre, else one it touches;
// nothing when it is on no screen at all.
const QScreen* ScreenOf(const QRect& rect) {
    if (const QScreen* screen = QGuiApplication::screenAt(rect.center()))
        return screen;
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto touched = std::find_if(screens.cbegin(), screens.cend(),
                                      [&rect](const QScreen* s) { return s->geometry().intersects(rect); });
    return touched == screens.cend() ? nullptr : *touched;
}

}  // namespace

frmMain::frmMain(ShellApp& app, CommandLauncher& launcher, QWidget* parent)
    : QMainWindow(parent), app_(app), launcher_(launcher) {
    setObjectName(QStringLiteral("frmMain"));
    // The channel list puts the file name into the caption each time it is refilled.
    setWindowTitle(config::kAppTitle.toString());
    // The bars are switched from the View menu only, never from a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Never narrower than the least window width; the tree and grid follow every resize.
    setMinimumWidth(TwipsToPixels(kMinWindowWidth));
    layout_.splitterLeft = kInitialTreeWidth;
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateFrame();
}

frmMain::~frmMain() = default;

// ---- Building the window ---------------------------------------------------------------

void frmMain::CreateMenus() {
    QSet<QString> submenus;
    for (const MenuEntry& entry : MenuTable())
        if (entry.submenu)
            submenus.insert(QLatin1String(entry.submenu));

    for (const MenuEntry& entry : MenuTable()) {
        const QString name = QLatin1String(entry.name);
        QAction* action = nullptr;
        if (!entry.parent || submenus.contains(name)) {
            QWidget* owner = entry.parent ? static_cast<QWidget*>(menus_.at(QLatin1String(entry.parent)))
                                          : static_cast<QWidget*>(menuBar());
            auto* menu = new QMenu(owner);
            menu->setObjectName(name);
            menus_[name] = menu;
            action = entry.parent ? menus_.at(QLatin1String(entry.parent))->addMenu(menu)
                                  : menuBar()->addMenu(menu);
        } else {
            QMenu* menu = menus_.at(QLatin1String(entry.submenu ? entry.submenu : entry.parent));
            action = entry.key == 0 ? menu->addSeparator() : menu->addAction(QString());
        }
        action->setObjectName(name);
        if (entry.key != 0)
            action->setProperty(config::kTagProperty, entry.key);
        if (*entry.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
        action->setCheckable(entry.checkable);
        if (entry.command) {
            const Command command = *entry.command;
            connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        }
        actions_[name] = action;
    }
}

void frmMain::CreateToolBar() {
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    for (const ToolButtonEntry& entry : ToolBarTable()) {
        const QString key = QLatin1String(entry.key);
        QAction* button = tbToolBar->addAction(style()->standardIcon(ToolIcon(entry.command)), QString());
        button->setObjectName(key);
        if (entry.toolTipKey != 0)
            button->setProperty(config::kToolTipTagProperty, entry.toolTipKey);
        connect(button, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
        if (entry.separatorAfter)
            tbToolBar->addSeparator();
    }
}

void frmMain::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    statusText = new QLabel(QStringLiteral("Status"), bar);
    statusDate = new QLabel(bar);
    statusTime = new QLabel(bar);
    for (QLabel* panel : {statusText, statusDate, statusTime})
        panel->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(statusText, 1);
    bar->addPermanentWidget(statusDate);
    bar->addPermanentWidget(statusTime);
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &frmMain::UpdateClock);
    UpdateClock();
    clock_->start();
}

void frmMain::CreateFrame() {
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("frame"));
    setCentralWidget(frame);
    frame->installEventFilter(this);

    auto* tree = new CategoryTree(frame);
    tvTreeView = tree;
    tvTreeView->setObjectName(QStringLiteral("tvTreeView"));
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setColumnCount(1);
    // Long node texts scroll sideways rather than being cut short.
    tvTreeView->setTextElideMode(Qt::ElideNone);
    tvTreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvTreeView->header()->setStretchLastSection(false);
    const auto nodeClick = [this](QTreeWidgetItem* item) {
        tvTreeView_NodeClick(item->data(0, Qt::UserRole).toString());
    };
    connect(tvTreeView, &QTreeWidget::itemClicked, this, nodeClick);
    tree->nodeChosen = nodeClick;
    tree->nodePassed = [this](QTreeWidgetItem* item) {
        tvTreeView_NodeSelected(item->data(0, Qt::UserRole).toString());
    };

    pane = new ChannelGrid(*app_.State, app_.Services.prompts, app_.Codec, frame);

    imgSplitter = new QWidget(frame);
    imgSplitter->setObjectName(QStringLiteral("imgSplitter"));
    imgSplitter->setCursor(Qt::SplitHCursor);
    imgSplitter->installEventFilter(this);

    picSplitter = new QWidget(frame);
    picSplitter->setObjectName(QStringLiteral("picSplitter"));
    picSplitter->setAutoFillBackground(true);
    picSplitter->setBackgroundRole(QPalette::Dark);
    picSplitter->hide();
}

// ---- Load, language and tree -----------------------------------------------------------

void frmMain::Form_Load() {
    ApplyMenuSwitches();
    tvTreeView->show();
    picSplitter->hide();
    layout_.splitterLeft = kInitialTreeWidth;
    picSplitter->raise();
    ApplyLanguage();
    actions_.at(QStringLiteral("MnuViewToolBar"))->setChecked(true);
    actions_.at(QStringLiteral("MnuViewStatusBar"))->setChecked(true);
    RestorePosition();
    LoadShowTree();
    WidenTreeToTexts();
    ShowListByData();
    pane->setFormLoaded(true);
    SizeControls(layout_.splitterLeft);
}

void frmMain::Form_ReLoad() {
    ApplyLanguage();
    LoadShowTree();
    const int treeWidth = layout_.splitterLeft;
    WidenTreeToTexts();
    if (layout_.splitterLeft != treeWidth)
        SizeControls(layout_.splitterLeft);
    ShowListByData();
}

void frmMain::WidenTreeToTexts() {
    // Wide enough for the node texts of the current language; a tree the user made wider
    // keeps its width.
    const QAbstractItemView* view = tvTreeView;
    const int textWidth = view->sizeHintForColumn(0) + 2 * tvTreeView->frameWidth() + 4;
    layout_.splitterLeft = std::max(layout_.splitterLeft, PixelsToTwips(textWidth));
}

void frmMain::ApplyLanguage() {
    config::ApplyFormLanguage(this, app_.State->Language);
    // The buttons' tips are the menu texts, which carry mnemonics a tip cannot use.
    for (QAction* button : tbToolBar->actions())
        button->setToolTip(StripMnemonic(button->toolTip()));
}

void frmMain::ApplyMenuSwitches() {
    for (const MenuEntry& entry : MenuTable())
        actions_.at(QLatin1String(entry.name))->setVisible(MenuShown(entry.shown, app_.State->Views));
}


void frmMain::LoadShowTree() {
    const config::AppState& state = *app_.State;
    dlgCommonDialogFilter = config::MsgDataFile.text(state.Language.LangIndex) +
                            QStringLiteral(" (*.dat)|*.dat");
    tvTreeView->clear();
    std::map<QString, QTreeWidgetItem*> nodes;
    for (const TreeNodeEntry& entry : TreeTable()) {
        if (!MenuShown(entry.shown, state.Views))
            continue;
        QString text;
        switch (entry.source) {
        case TreeTextSource::ModelName: text = state.ModelDisplayName; break;
        case TreeTextSource::Fixed: text = QString::fromUtf16(kChannelNodeText); break;
        case TreeTextSource::Language: text = config::Lang(state.Language, entry.textKey); break;
        }
        auto* item = entry.parent ? new QTreeWidgetItem(nodes.at(QLatin1String(entry.parent)))
                                  : new QTreeWidgetItem(tvTreeView);
        item->setText(0, text);
        item->setData(0, Qt::UserRole, QLatin1String(entry.key));
        nodes[QLatin1String(entry.key)] = item;
        if (entry.expanded)
            item->setExpanded(true);
    }
}

void frmMain::SetChannelPane(ChannelPane* channelPane) {
    QWidget* old = pane->widget();
    pane = channelPane;
    pane->widget()->setParent(centralWidget());
    pane->widget()->show();
    imgSplitter->raise();
    delete old;
    SizeControls(layout_.splitterLeft);
}

void frmMain::ShowListByData() { pane->ShowListByData(); }

void frmMain::ReShowListByData() { pane->ReShowListByData(); }

void frmMain::ShowStatusText(const QString& text) {
    statusText->setText(text.isEmpty() ? QStringLiteral("Status") : text);
}

void frmMain::ReShowGrid(int16_t rIndex, int16_t rRow, int16_t /*rCol*/) {
    if (rIndex == 0)
        pane->ReShowGrid(rRow);
}

// ---- Commands --------------------------------------------------------------------------

bool frmMain::RunCommand(Command command) {
    // What the user sees is what is stored: an open cell editor is committed first, and a
    // value it refuses stops the command with the editor open for correction.
    if (!pane->CommitOpenEditor())
        return false;
    switch (command) {
    case Command::FileExit: mnuFileExit_Click(); break;
    case Command::ToggleToolBar: MnuViewToolBar_Click(); break;
    case Command::ToggleStatusBar: MnuViewStatusBar_Click(); break;
    case Command::HelpContents: MnuHelpContent_Click(); break;
    default: launcher_.launch(command); break;
    }
    return true;
}

void frmMain::tbToolBar_ButtonClick(const QString& key) {
    if (const auto command = CommandForToolButton(key))
        RunCommand(*command);
}

// The tree shows what runs: a node whose command a refused value stopped gives the
// selection back.
void frmMain::runTreeCommand(Command command) {
    if (!RunCommand(command))
        static_cast<CategoryTree*>(tvTreeView)->restoreNodeBefore();
}

void frmMain::tvTreeView_NodeClick(const QString& key) {
    if (const auto command = CommandForTreeKey(key))
        runTreeCommand(*command);
}

void frmMain::tvTreeView_NodeSelected(const QString& key) {
    // Passing over a node with the arrows opens no window and reads nothing from the
    // radio; only the channel page follows the selection, as a click on it would.
    if (const auto command = CommandForTreeKey(key); command && FollowsTreeSelection(*command))
        runTreeCommand(*command);
}

QAction* frmMain::menuAction(const QString& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QAction* frmMain::toolButton(const QString& key) const {
    return tbToolBar->findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
}

void frmMain::MnuViewToolBar_Click() {
    QAction* item = actions_.at(QStringLiteral("MnuViewToolBar"));
    tbToolBar->setVisible(item->isChecked());
    layout()->activate();
    SizeControls(layout_.splitterLeft);
}

void frmMain::MnuViewStatusBar_Click() {
    QAction* item = actions_.at(QStringLiteral("MnuViewStatusBar"));
    statusBar()->setVisible(item->isChecked());
    layout()->activate();
    SizeControls(layout_.splitterLeft);
}

void frmMain::mnuFileExit_Click() { close(); }

void frmMain::MnuHelpContent_Click() {
    const bool chinese = app_.State->Language.LangIndex == config::kLangChinese;
    const QString file = chinese ? QStringLiteral("/ZT319KEC.chm") : QStringLiteral("/ZT319KEE.chm");
    QDesktopServices::openUrl(QUrl::fromLocalFile(app_.programDir() + file));
}

// ---- Layout and splitter ---------------------------------------------------------------

FrameMetrics frmMain::MeasureFrame() const {
    FrameMetrics metrics;
    metrics.windowWidth = PixelsToTwips(frameGeometry().width());
    metrics.innerWidth = PixelsToTwips(centralWidget()->width());
    metrics.toolBarVisible = !tbToolBar->isHidden();
    metrics.toolBarHeight = PixelsToTwips(tbToolBar->height());
    metrics.statusBarVisible = !statusBar()->isHidden();
    metrics.statusBarHeight = PixelsToTwips(statusBar()->height());
    // The client area below the menu bar holds the tool bar, the frame and the status bar.
    metrics.innerHeight = PixelsToTwips(centralWidget()->height()) +
                          (metrics.toolBarVisible ? metrics.toolBarHeight : 0) +
                          (metrics.statusBarVisible ? metrics.statusBarHeight : 0);
    return metrics;
}

void frmMain::SizeControls(double x) {
    const FrameMetrics metrics = MeasureFrame();
    layout_ = ComputeFrameLayout(x, metrics);
    // The frame widget starts below the tool bar; the layout counts from the client top.
    const int frameTop = metrics.toolBarVisible ? metrics.toolBarTop + metrics.toolBarHeight : 0;

    tvTreeView->setGeometry(Px(layout_.treeLeft), Px(layout_.treeTop - frameTop), Px(layout_.treeWidth),
                            Px(layout_.treeHeight));
    imgSplitter->setGeometry(Px(layout_.splitterLeft), Px(layout_.splitterTop - frameTop),
                             Px(kSplitterGrabWidth), Px(layout_.splitterHeight));
    imgSplitter->raise();

    // The pane ends at the window's right edge, however wide its grid wants to be: a grid
    // wider than that scrolls inside it, so its scroll bar stays in sight.
    const GridPlacement& grid = layout_.grid;
    const int paneWidth = metrics.innerWidth - grid.left;
    pane->widget()->setGeometry(Px(grid.left), Px(grid.top - frameTop), Px(paneWidth), Px(grid.height));
    if (SplitterDragging)
        picSplitter->raise();
}

void frmMain::imgSplitter_MouseDown() {
    const DragBar bar = DragBarOnSplitter(layout_.splitterLeft, PixelsToTwips(imgSplitter->y()),
                                          kSplitterGrabWidth, layout_.splitterHeight);
    dragBarLeft_ = bar.left;
    picSplitter->setGeometry(Px(bar.left), Px(bar.top), Px(bar.width), Px(bar.height));
    picSplitter->show();
    picSplitter->raise();
    SplitterDragging = true;
}

void frmMain::imgSplitter_MouseMove(int mouseX) {
    if (!SplitterDragging)
        return;
    dragBarLeft_ = ClampSplitterDrag(layout_.splitterLeft + mouseX, PixelsToTwips(frameGeometry().width()));
    picSplitter->move(Px(dragBarLeft_), picSplitter->y());
}

void frmMain::imgSplitter_MouseUp() {
    if (!SplitterDragging)
        return;
    SizeControls(dragBarLeft_);
    picSplitter->hide();
    SplitterDragging = false;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        SizeControls(layout_.splitterLeft);
    } else if (watched == imgSplitter) {
        // The bar also sees font, paint and other events: cast only the mouse events.
        const auto mouse = [event] { return static_cast<const QMouseEvent*>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse()->button() == Qt::LeftButton)
                imgSplitter_MouseDown();
            return true;
        case QEvent::MouseMove:
            imgSplitter_MouseMove(PixelsToTwips(qRound(mouse()->position().x())));
            return true;
        case QEvent::MouseButtonRelease:
            if (mouse()->button() == Qt::LeftButton)
                imgSplitter_MouseUp();
            return true;
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Position, clock and shutdown ------------------------------------------------------

void frmMain::RestorePosition() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect primaryArea = primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768);
    platform::UserSettings& settings = app_.Services.userSettings;
    // A value that is missing or damaged (no number, absurdly large, a size of nothing)
    // gives the default, so the window always opens usable.
    auto twips = [&settings](const char* key, int fallback, bool isSize) {
        const QString text = settings.value(kPositionSection + QLatin1String(key)).toString();
        if (!platform::IsNumeric(text))
            return fallback;
        const double value = platform::ToDouble(text);
        if (std::abs(value) > kLargestStoredTwips || (isSize && value < 1))
            return fallback;
        return static_cast<int>(value);
    };
    // The stored position is the frame's, the size the client area's.
    QRect stored(TwipsToPixels(twips("MainLeft", 0, false)), TwipsToPixels(twips("MainTop", 0, false)),
                 TwipsToPixels(twips("MainWidth", PixelsToTwips(primaryArea.width()), true)),
                 TwipsToPixels(twips("MainHeight", PixelsToTwips(primaryArea.height()), true)));
    // A position on a screen that is no longer there would leave the window out of reach.
    const QScreen* screen = ScreenOf(stored);
    if (!screen)
        stored.moveTopLeft(primaryArea.topLeft());
    move(stored.topLeft());
    resize(stored.size());
    platform::controls::ApplyWindowRules(*this);
}

void frmMain::SavePosition() {
    platform::UserSettings& settings = app_.Services.userSettings;
    auto store = [&settings](const char* key, int pixels) {
        settings.setValue(kPositionSection + QLatin1String(key), QString::number(PixelsToTwips(pixels)));
    };
    store("MainLeft", x());
    store("MainTop", y());
    store("MainWidth", width());
    store("MainHeight", height());
}

void frmMain::UpdateClock() {
    statusDate->setText(app_.Services.facts.shortDate());
    statusTime->setText(app_.Services.facts.shortTime());
}

void frmMain::Form_Unload() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip)
            window->close();
    if (!isMinimized())
        SavePosition();
    ShutDown(app_);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // The close box does not pass through RunCommand; the question about unsaved changes
    // must see what the grid shows.
    if (!pane->CommitOpenEditor() || (queryUnload_ && !queryUnload_())) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

}  // namespace shell
