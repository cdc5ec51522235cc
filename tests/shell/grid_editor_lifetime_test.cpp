// An in-place editor of the channel grid lives only over its cell while that cell is in
// view: a row key, a press off the cells and a scroll that takes the cell out of view each
// commit it first, as Enter would, and a value the commit refuses stops them with the
// editor open over its cell. Escape closes any editor without storing.
#include "config/message_tables.h"
#include "main_window_fixture.h"
#include "shell/grid_editors.h"
#include "support/grid_leaving.h"
#include "support/box_on_screen.h"
#include "support/event_wait.h"
#include "support/wheel_event.h"
#include "platform/controls/press_rule.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

namespace GridColumn = config::GridColumn;
using shell::GridListEditor;

constexpr int kRxNotNumberKey = 1302;

// The user picks item `index` of an open list.
void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

class GridEditorLifetimeTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        start();
    }

public:  // for the tables of cases below
    using MainWindowFixture::grid;
    using MainWindowFixture::prompts;

    void start() {
        window.reset();
        openMainWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        prompts.acknowledgeOkBoxes();
        channelRow = emptyRow = 0;
        for (int row = 1; row < grid().Rows(); ++row) {
            int& first = find(row) >= 0 ? channelRow : emptyRow;
            if (!first)
                first = row;
        }
        ASSERT_GT(channelRow, 0);
        ASSERT_GT(emptyRow, 0);
    }

    shell::ChannelGrid& channelGrid() { return dynamic_cast<shell::ChannelGrid&>(window->channelPane()); }
    const shell::GridEditors& editors() { return channelGrid().Editors(); }

    // Opens the editor of a cell as Enter on it does.
    QWidget* openCell(int row, int col) {
        grid().setCell(row, col);
        grid().setFocus();
        QTest::keyClick(&grid(), Qt::Key_Return);
        return editors().Visible();
    }

    // What cell (row, col) shows once the page is drawn again from the records.
    QString stored(int row, int col) {
        channelGrid().ReShowListByData();
        return grid().TextMatrix(row, col);
    }

    bool cellInView(int row, int col) { return testing_support::CellInView(grid(), row, col); }

    // Ctrl+`key` in the grid, on `row` when one is given. The grid takes the focus as when
    // the user tabs back to it: an open editor stays open.
    void rowKey(Qt::Key key, int row = 0) {
        if (row > 0)
            grid().setCell(row, GridColumn::Label + 1);
        grid().setFocus();
        QTest::keyClick(&grid(), key, Qt::ControlModifier);
    }

    int channelRow = 0;  // the first row with a channel
    int emptyRow = 0;    // the first row without one
};

// An editor kind, opened on `row`, with a value shown that differs from the stored one.
struct EditorCase {
    const char* name;
    int col;
    // Opens the editor and makes it show a new value; returns the text the cell shows for it.
    std::function<QString(GridEditorLifetimeTest&, int row)> open;
};

// How the editor is left without Enter.
struct Trigger {
    const char* name;
    std::function<void(GridEditorLifetimeTest&)> run;
    // The row whose channel shows the committed value afterwards (the edited one when
    // nothing else is said).
    std::function<int(GridEditorLifetimeTest&, int edited)> resultRow = {};
    // Runs before the editor opens.
    std::function<void(GridEditorLifetimeTest&)> prepare = {};
    // The trigger puts the channel copied before back over the committed one.
    bool pastesOver = false;
};

std::vector<Trigger> Triggers() {
    const auto rowKey = [](Qt::Key key) { return [key](GridEditorLifetimeTest& t) { t.rowKey(key); }; };
    // The copied or cut row is pasted on the empty row: that row shows what was copied.
    const auto pastedOnEmptyRow = [](GridEditorLifetimeTest& t, int) {
        t.rowKey(Qt::Key_V, t.emptyRow);
        return t.emptyRow;
    };
    // The row with a channel is copied while no editor is open.
    const auto copyChannelRow = [](GridEditorLifetimeTest& t) { t.rowKey(Qt::Key_C, t.channelRow); };
    std::vector<Trigger> triggers = {
        {"Ctrl+C", rowKey(Qt::Key_C), pastedOnEmptyRow},
        {"Ctrl+X", rowKey(Qt::Key_X), pastedOnEmptyRow},
        {"Ctrl+V", rowKey(Qt::Key_V), {}, copyChannelRow, true},
    };
    for (const testing_support::GridLeaving& leave : testing_support::WaysToLeaveAnEditor())
        triggers.push_back({leave.name, [run = leave.run](GridEditorLifetimeTest& t) {
                                run(t.grid(), [&t] { return !t.prompts.messageTexts().empty(); });
                            }});
    return triggers;
}

std::vector<EditorCase> ValidEditors() {
    return {
        {"name text", GridColumn::Name,
         [](GridEditorLifetimeTest& t, int row) {
             auto* text = qobject_cast<QLineEdit*>(t.openCell(row, GridColumn::Name));
             EXPECT_EQ(text, t.editors().TextName);
             QTest::keyClicks(text, QStringLiteral("ZZZ"));
             return QStringLiteral("ZZZ");
         }},
        {"plain list", GridColumn::Bandwidth,
         [](GridEditorLifetimeTest& t, int row) {
             auto* list = qobject_cast<QComboBox*>(t.openCell(row, GridColumn::Bandwidth));
             EXPECT_EQ(list, t.editors().ComboWN);
             choose(list, list->currentIndex() == 0 ? 1 : 0);
             return t.grid().TextMatrix(row, GridColumn::Bandwidth);
         }},
        {"tone list", GridColumn::RxTone,
         [](GridEditorLifetimeTest& t, int row) {
             auto* type = qobject_cast<QComboBox*>(t.openCell(row, GridColumn::RxTone));
             EXPECT_EQ(type, t.editors().ComboDe_CTC_Type);
             choose(type, 1);  // CTCSS: its list takes the type list's place
             EXPECT_EQ(t.editors().Visible(), t.editors().ComboDe_CTCSS);
             choose(t.editors().ComboDe_CTCSS, 7);
             return t.grid().TextMatrix(row, GridColumn::RxTone);
         }},
    };
}

// Every way of leaving an editor without Enter finds what it shows stored, the editor
// closed and the keys back with the grid.
TEST_F(GridEditorLifetimeTest, LeavingTheEditorStoresWhatItShows) {
    for (const EditorCase& e : ValidEditors())
        for (const Trigger& trigger : Triggers()) {
            SCOPED_TRACE(std::string(e.name) + " / " + trigger.name);
            start();
            const int row = channelRow;
            if (trigger.prepare)
                trigger.prepare(*this);
            const QString before = grid().TextMatrix(row, e.col);
            const QString shown = e.open(*this, row);
            ASSERT_NE(editors().Visible(), nullptr);

            trigger.run(*this);

            EXPECT_EQ(editors().Visible(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), &grid());
            EXPECT_TRUE(prompts.messageTexts().empty());
            const int result = trigger.resultRow ? trigger.resultRow(*this, row) : row;
            EXPECT_EQ(stored(result, e.col), trigger.pastesOver ? before : shown);
        }
}

// A receive frequency that is no number is refused by every one of them: the message
// says so, nothing is stored, a row key does nothing, and the editor stays open over its
// cell, brought back into view, with the text selected for correction.
TEST_F(GridEditorLifetimeTest, ARefusedValueStopsThemAndKeepsTheEditorOverItsCell) {
    for (const Trigger& trigger : Triggers()) {
        SCOPED_TRACE(trigger.name);
        start();
        if (trigger.prepare)
            trigger.prepare(*this);
        const int row = emptyRow;
        const int channels = state().CurConfig.ChannelCount;
        QWidget* text = openCell(row, GridColumn::RxFreq);
        ASSERT_EQ(text, editors().TextFreRx);
        QTest::keyClicks(text, QStringLiteral("1.2.3"));

        trigger.run(*this);

        ASSERT_FALSE(prompts.messageTexts().empty());
        for (const QString& message : prompts.messageTexts())
            EXPECT_EQ(message, config::Lang(state().Language, kRxNotNumberKey));
        EXPECT_EQ(state().CurConfig.ChannelCount, channels);
        EXPECT_EQ(find(row), -1);
        EXPECT_EQ(editors().Visible(), text);
        EXPECT_EQ(editors().TextFreRx->selectedText(), QStringLiteral("1.2.3"));
        EXPECT_EQ(text->geometry(), grid().CellRect(row, GridColumn::RxFreq));
        EXPECT_TRUE(cellInView(row, GridColumn::RxFreq));
        EXPECT_EQ(QApplication::focusWidget(), text);
    }
}

// The user's case: after a scroll that hid the editor, a typed key goes to the grid and
// changes no channel.
TEST_F(GridEditorLifetimeTest, KeysTypedAfterTheCellScrolledAwayChangeNothing) {
    QWidget* text = openCell(channelRow, GridColumn::RxFreq);
    ASSERT_EQ(text, editors().TextFreRx);
    QTest::keyClicks(text, QStringLiteral("147.5"));
    testing_support::TurnWheel(*grid().viewport(), 12);
    testing_support::RunStepsAfterEvent();
    ASSERT_FALSE(cellInView(channelRow, GridColumn::RxFreq));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));

    EXPECT_TRUE(text->isHidden());
    EXPECT_EQ(stored(channelRow, GridColumn::RxFreq), QStringLiteral("147.50000"));
}

// Escape closes every editor of the grid, lists included, and the cell keeps its stored
// value; the key goes no further.
TEST_F(GridEditorLifetimeTest, EscapeClosesEveryEditorWithoutStoring) {
    struct Case {
        const char* name;
        int col;
        std::function<void(QWidget*)> change;  // what the user does in it before Escape
    };
    const Case cases[] = {
        {"receive frequency", GridColumn::RxFreq, [](QWidget* w) { QTest::keyClicks(w, QStringLiteral("150")); }},
        {"transmit frequency", GridColumn::TxFreq, [](QWidget* w) { QTest::keyClicks(w, QStringLiteral("150")); }},
        {"name", GridColumn::Name, [](QWidget* w) { QTest::keyClicks(w, QStringLiteral("ZZZ")); }},
        {"step", GridColumn::Step, {}},
        {"bandwidth", GridColumn::Bandwidth, {}},
        {"power", GridColumn::TxPower, {}},
        {"optional signal", GridColumn::OptSignal, {}},
        {"receive tone type", GridColumn::RxTone, {}},
        {"transmit tone type", GridColumn::TxTone, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        const QString before = grid().TextMatrix(channelRow, c.col);
        QWidget* editor = openCell(channelRow, c.col);
        ASSERT_NE(editor, nullptr);
        if (c.change)
            c.change(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_TRUE(editor->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), &grid());
        EXPECT_EQ(stored(channelRow, c.col), before);
    }
    // The second lists of the tone editors, after a type was chosen.
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 1 ? "CTCSS list" : "DCS list");
        start();
        auto* types = qobject_cast<QComboBox*>(openCell(channelRow, GridColumn::RxTone));
        ASSERT_NE(types, nullptr);
        choose(types, type);
        QComboBox* second = type == 1 ? editors().ComboDe_CTCSS : editors().ComboDe_CDCSS;
        ASSERT_EQ(editors().Visible(), second);
        const QString chosen = grid().TextMatrix(channelRow, GridColumn::RxTone);
        QTest::keyClick(second, Qt::Key_Escape);
        EXPECT_TRUE(second->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), &grid());
        EXPECT_EQ(stored(channelRow, GridColumn::RxTone), chosen);  // a chosen type is stored at once
    }
}

// A refused receive frequency on a real message box, answered as the user answers it.
class RefusalOnScreenTest : public GridEditorLifetimeTest {
protected:
    void SetUp() override {
        GridEditorLifetimeTest::SetUp();
        prompts.showMessageBoxes([this](const testing_support::ShownPrompt& prompt) {
            heldAtMessage |= platform::controls::MouseButtonHeld();
            testing_support::AnswerOnScreen(prompt, answer);
        });
    }

public:  // for the tables of cases below
    // Opens the receive-frequency editor of `row` and types a text that is no number.
    QLineEdit* typeRefused(int row) {
        auto* text = qobject_cast<QLineEdit*>(openCell(row, GridColumn::RxFreq));
        EXPECT_EQ(text, editors().TextFreRx);
        if (text)
            QTest::keyClicks(text, QStringLiteral("1.2.3"));
        return text;
    }
    int topRow() { return grid().verticalHeader()->logicalIndexAt(0) + grid().FixedRows(); }
    int lastRowInView() { return testing_support::LastRowInView(grid(), GridColumn::RxFreq); }
    std::size_t messages() const { return prompts.messageTexts().size(); }
    QPoint downArrow() { return testing_support::DownArrow(grid()); }
    // Shrinks the window to half its height and waits for the grid to follow.
    void halveWindow() {
        const int viewport = grid().viewport()->height();
        window->resize(window->width(), window->height() / 2);
        ASSERT_TRUE(testing_support::WaitFor([&] { return grid().viewport()->height() < viewport; }));
    }
    // The refused editor, open over its cell in view with the text selected, and that cell
    // the current one; nothing stored.
    void expectRefusedOver(QLineEdit* text, int row) {
        EXPECT_FALSE(text->isHidden());
        EXPECT_EQ(text->geometry(), grid().CellRect(row, GridColumn::RxFreq));
        EXPECT_TRUE(cellInView(row, GridColumn::RxFreq));
        // The window's focus: the box had it while the message was up, the window gets it
        // back once it is active again.
        EXPECT_EQ(window->focusWidget(), text);
        EXPECT_EQ(text->selectedText(), QStringLiteral("1.2.3"));
        EXPECT_EQ(grid().Row(), row);
        EXPECT_EQ(grid().Col(), GridColumn::RxFreq);
    }

    testing_support::BoxAnswer answer = testing_support::BoxAnswer::EnterKey;
    bool heldAtMessage = false;
};

constexpr testing_support::BoxAnswer kAnswers[] = {testing_support::BoxAnswer::EnterKey,
                                                   testing_support::BoxAnswer::EscapeKey,
                                                   testing_support::BoxAnswer::ClickOk};

// The user's own case: resizes that hide the refused cell, each message answered. The
// message comes after the resize, never inside it; the program runs on, nothing is stored.
TEST_F(RefusalOnScreenTest, ResizesThatHideARefusedCellEachShowTheMessageOnce) {
    const QSize size = window->size();
    const int row = lastRowInView();
    QLineEdit* text = typeRefused(row);
    ASSERT_NE(text, nullptr);
    for (const testing_support::BoxAnswer how : kAnswers) {
        SCOPED_TRACE(testing_support::BoxAnswerName(how));
        answer = how;
        const std::size_t before = messages();
        halveWindow();
        ASSERT_FALSE(cellInView(row, GridColumn::RxFreq));
        ASSERT_TRUE(testing_support::WaitFor([&] { return messages() > before; }));
        testing_support::RunStepsAfterEvent();
        EXPECT_EQ(messages(), before + 1);
        expectRefusedOver(text, row);

        window->resize(size);
        ASSERT_TRUE(testing_support::WaitFor([&] { return window->size() == size; }));
        grid().verticalScrollBar()->setValue(0);
        testing_support::RunStepsAfterEvent();
        EXPECT_EQ(messages(), before + 1);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(find(row), -1);
    EXPECT_EQ(stored(row, GridColumn::RxFreq), QString());
}

struct UserMove {
    const char* name;
    // The row to edit.
    std::function<int(RefusalOnScreenTest&)> row;
    // What the user does, followed by what the event loop runs before the next event.
    std::function<void(RefusalOnScreenTest&)> run;
};

std::vector<UserMove> UserMoves() {
    const auto top = [](RefusalOnScreenTest& t) { return t.topRow(); };
    const auto clickArrow = [](RefusalOnScreenTest& t, int times) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(t.grid().verticalScrollBar(), Qt::LeftButton, {}, t.downArrow());
        testing_support::RunStepsAfterEvent();
    };
    return {
        {"Page Down", [](RefusalOnScreenTest&) { return 7; },
         [](RefusalOnScreenTest& t) {
             QTest::keyClick(t.editors().TextFreRx, Qt::Key_PageDown);
             testing_support::RunStepsAfterEvent();
         }},
        {"wheel", top,
         [](RefusalOnScreenTest& t) {
             for (int i = 0; i < 40 && t.messages() == 0; ++i) {
                 testing_support::TurnWheel(*t.grid().viewport(), 1);
                 testing_support::RunStepsAfterEvent();
             }
         }},
        {"a scroll-bar click", top, [clickArrow](RefusalOnScreenTest& t) { clickArrow(t, 1); }},
        {"15 quick scroll-bar clicks", top, [clickArrow](RefusalOnScreenTest& t) { clickArrow(t, 15); }},
        {"a held scroll-bar arrow", top,
         [](RefusalOnScreenTest& t) {
             QScrollBar* bar = t.grid().verticalScrollBar();
             QTest::mousePress(bar, Qt::LeftButton, {}, t.downArrow());
             for (int i = 0; i < 5; ++i) {  // the bar repeating its step while held
                 bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                 testing_support::RunStepsAfterEvent();
             }
             QTest::mouseRelease(bar, Qt::LeftButton, {}, t.downArrow());
             testing_support::RunStepsAfterEvent();
         }},
        {"resize", [](RefusalOnScreenTest& t) { return t.lastRowInView(); },
         [](RefusalOnScreenTest& t) {
             t.halveWindow();
             testing_support::WaitFor([&] { return t.messages() > 0; });
         }},
    };
}

// A refused value shows its message once for each thing the user did, whatever the input
// device and however the message is answered; the message never comes while a mouse button
// is held, nothing scrolls on by itself after it, and the current cell and the editor are
// on the same cell, in view.
TEST_F(RefusalOnScreenTest, ARefusalIsSaidOnceForEachThingTheUserDid) {
    for (const UserMove& move : UserMoves())
        for (const testing_support::BoxAnswer how : kAnswers) {
            SCOPED_TRACE(std::string(move.name) + " / " + testing_support::BoxAnswerName(how));
            start();
            answer = how;
            heldAtMessage = false;
            const int row = move.row(*this);
            const QString before = grid().TextMatrix(row, GridColumn::RxFreq);
            QLineEdit* text = typeRefused(row);
            ASSERT_NE(text, nullptr);

            move.run(*this);

            EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{config::Lang(state().Language, kRxNotNumberKey)});
            EXPECT_FALSE(heldAtMessage);
            const int scrolled = grid().verticalScrollBar()->value();
            testing_support::RunStepsAfterEvent();
            QCoreApplication::processEvents();
            EXPECT_EQ(messages(), 1u);
            EXPECT_EQ(grid().verticalScrollBar()->value(), scrolled);
            expectRefusedOver(text, row);
            EXPECT_EQ(stored(row, GridColumn::RxFreq), before);
        }
}

}  // namespace
