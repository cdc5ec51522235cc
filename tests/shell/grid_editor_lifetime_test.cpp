// An in-place editor of the channel grid lives only over its cell while that cell is in
// view: a row key, a press off the cells and a scroll that takes the cell out of view each
// commit it first, as Enter would, and a value the commit refuses stops them with the
// editor open over its cell. Escape closes any editor without storing.
#include "config/message_tables.h"
#include "grid_editor_fixture.h"
#include "support/event_wait.h"
#include "support/grid_leaving.h"
#include "support/wheel_event.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

namespace GridColumn = config::GridColumn;

constexpr int kRxNotNumberKey = 1302;

// The user picks item `index` of an open list.
void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

class GridEditorLifetimeTest : public shell_testing::GridEditorFixture {};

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

}  // namespace
