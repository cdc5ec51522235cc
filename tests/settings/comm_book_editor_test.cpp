// The communication book's in-place editing: what a commit stores byte for byte, what the
// editor lets through, when a cell is committed, and that every way of closing sorts the
// configuration's book while only OK stores the edits.
#include "comm_book_fixture.h"

#include "config/code_text.h"
#include "link/image_codec.h"
#include "link/radio_image.h"
#include "support/grid_leaving.h"
#include "support/image_fixture.h"
#include "support/qt_printers.h"

#include <QScrollBar>
#include <functional>

namespace {

using comm_book_test::CommBookFixture;
using testing_support::Hex;

class CommBookEditorTest : public CommBookFixture {};

TEST_F(CommBookEditorTest, LoadsWithHeadersRowNumbersAndNoEditorOpen) {
    setEntry(0, "123", "ABC");
    entry(1).Number = 77;  // the number column shows the row, not Number
    open();
    EXPECT_EQ(dialog->windowTitle(), config::Lang(state->Language, 1800));
    EXPECT_EQ(grid().Rows(), 101);
    EXPECT_EQ(grid().Cols(), 3);
    EXPECT_EQ(cell(0, 0), config::Lang(state->Language, 3007));
    EXPECT_EQ(cell(0, 1), "Call ID");
    EXPECT_EQ(cell(0, 2), config::Lang(state->Language, 1801));
    EXPECT_EQ(cell(1, 1), "123");
    EXPECT_EQ(cell(1, 2), "ABC");
    EXPECT_EQ(cell(2, 0), "1");
    EXPECT_EQ(cell(100, 0), "99");
    EXPECT_EQ(grid().CellForeColor(0, 1), QColor(0, 0, 155));
    EXPECT_EQ(grid().CellForeColor(50, 0), QColor(0, 0, 255));
    EXPECT_TRUE(editor().isHidden());
    EXPECT_EQ(dialog->CurBookEditRow(), 0);
    EXPECT_EQ(grid().rowAt(0), 0);  // the first entry at the top

    // The first click, on any cell, opens the editor there with its text selected.
    clickCell(1, 1);
    EXPECT_FALSE(editor().isHidden());
    EXPECT_EQ(editor().text(), "123");
    EXPECT_EQ(editor().selectedText(), "123");
    EXPECT_EQ(editor().geometry(), grid().CellRect(1, 1));
    EXPECT_EQ(dialog->CurBookEditRow(), 1);
    EXPECT_EQ(dialog->CurBookEditCol(), 1);
}

TEST_F(CommBookEditorTest, CommitStoresTheFieldBytesAndShowsTheTextWithoutTrailingBlanks) {
    struct Case {
        int col;
        const char* typed;
        QByteArray stored;
        const char* shown;
    };
    const Case cases[] = {
        {1, "123", Hex("31 32 33 00 20"), "123"},
        {1, "12345", Hex("31 32 33 34 35"), "12345"},
        {1, "", Hex("00 00 20 20 20"), ""},
        {1, "1a 2-", Hex("31 32 00 20 20"), "12"},  // letters, blanks and signs refused
        {1, "1234567", Hex("31 32 33 34 35"), "12345"},
        {2, "ABC", Hex("41 42 43 00 20 20 20"), "ABC"},
        {2, "ABCDEFG", Hex("41 42 43 44 45 46 47"), "ABCDEFG"},
        {2, "", Hex("00 20 20 20 20 20 20"), ""},
        {2, " AB  ", Hex("20 41 42 00 20 20 20"), " AB"},
        {2, "ab-c.\\", Hex("41 42 43 00 20 20 20"), "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.col == 1 ? " in the call ID" : " in the name"));
        config::SetConfigDefaults(state->CurConfig);
        setEntry(0, "777", "OLD");
        open();
        typeInto(1, c.col, QString::fromLatin1(c.typed));
        clickCell(3, 3 - c.col);  // another cell commits
        EXPECT_EQ(cell(1, c.col), QString::fromLatin1(c.shown));
        click("CommandOK");
        const config::CommBookEntry& stored = entry(0);
        EXPECT_EQ(c.col == 1 ? stored.CallId.raw() : stored.Name.raw(), c.stored);
        EXPECT_EQ(c.col == 1 ? stored.Name.raw() : stored.CallId.raw(),
                  c.col == 1 ? QByteArray("OLD\0   ", 7) : QByteArray("777\0 ", 5));
    }
}

TEST_F(CommBookEditorTest, OtherCellsCommitFirstAndTheEditedCellChangesNothing) {
    open();
    typeInto(1, 1, "42");
    clickCell(1, 1);  // the cell being edited: nothing is stored, the text stays
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(editor().text(), "42");

    // An arrow key in the grid moves to the next row and commits first.
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_EQ(cell(1, 1), "42");
    EXPECT_EQ(dialog->CurBookEditRow(), 2);
    EXPECT_EQ(editor().geometry(), grid().CellRect(2, 1));

    QTest::keyClicks(&editor(), "7");
    clickCell(2, 2);
    EXPECT_EQ(cell(2, 1), "7");
    EXPECT_EQ(dialog->CurBookEditCol(), 2);

    // Enter moves the focus on without storing.
    QTest::keyClicks(&editor(), "X");
    QTest::keyClick(&editor(), Qt::Key_Return);
    EXPECT_EQ(cell(2, 2), "");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(CommBookEditorTest, TheEditorFollowsItsCellWhenTheGridScrolls) {
    open();
    clickCell(2, 2);
    const QRect before = grid().CellRect(2, 2);
    grid().verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_NE(grid().CellRect(2, 2), before);
    EXPECT_EQ(editor().geometry(), grid().CellRect(2, 2));
}

// Every close sorts the configuration's book; only OK stores the edits.
TEST_F(CommBookEditorTest, EveryCloseSortsTheBookAndOnlyOkStoresTheEdits) {
    const std::pair<const char*, std::function<void(CommBookEditorTest&)>> closes[] = {
        {"OK", [](CommBookEditorTest& t) { t.click("CommandOK"); }},
        {"Cancel", [](CommBookEditorTest& t) { t.click("CommandCancel"); }},
        {"Escape", [](CommBookEditorTest& t) { QTest::keyClick(&t.grid(), Qt::Key_Escape); }},
        {"close box", [](CommBookEditorTest& t) { t.dialog->close(); }},
    };
    for (const auto& [how, close] : closes) {
        SCOPED_TRACE(how);
        config::SetConfigDefaults(state->CurConfig);
        setEntry(0, "", "AA");
        setEntry(1, "", "BB");
        setEntry(2, "5", "CC");
        open();
        typeInto(4, 1, "9");
        clickCell(4, 2);
        close(*this);
        EXPECT_TRUE(dialog->isHidden());
        const bool ok = std::string(how) == "OK";
        EXPECT_EQ(dialog->result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(config::CutAtNul(entry(0).CallId.raw()), "5");
        EXPECT_EQ(config::CutAtNul(entry(0).Name.raw()), "CC");
        if (ok) {
            EXPECT_EQ(config::CutAtNul(entry(1).CallId.raw()), "9");
        } else {
            EXPECT_EQ(config::CutAtNul(entry(1).Name.raw()), "BB");
            EXPECT_EQ(config::CutAtNul(entry(2).Name.raw()), "AA");
            for (int i = 1; i < 100; ++i)
                EXPECT_EQ(config::CutAtNul(entry(i).CallId.raw()), "") << i;
        }
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(entry(i).Number, i);
    }
}

// OK stores what the open editor holds, as leaving its cell would.
TEST_F(CommBookEditorTest, OkStoresTheTextOfTheOpenEditor) {
    for (const int col : {1, 2}) {
        SCOPED_TRACE(col);
        config::SetConfigDefaults(state->CurConfig);
        setEntry(0, "5", "OLD");
        open();
        typeInto(1, col, col == 1 ? "42" : "NEW");
        ASSERT_FALSE(editor().isHidden());
        click("CommandOK");
        EXPECT_EQ(config::CutAtNul(entry(0).CallId.raw()), col == 1 ? "42" : "5");
        EXPECT_EQ(config::CutAtNul(entry(0).Name.raw()), col == 1 ? "OLD" : "NEW");
    }
}

TEST_F(CommBookEditorTest, ABookThatCannotBeSortedStaysAsItWasAndTheWindowCloses) {
    setEntry(7, "G1", "BAD");
    setEntry(3, "5", "FIVE");
    const config::RadioConfig before = state->CurConfig;
    open();
    click("CommandOK");
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_TRUE(state->CurConfig == before);
}

TEST(CommBookToRadio, AnEntryStoredByOkGoesToItsSortedPlaceInTheImage) {
    testing_support::ImageFixture f;
    config::SetConfigDefaults(f.config());
    f.config().CommBook[40].CallId.assign("5");
    platform::TextCodec codec;
    settings::FrmCommuBook dialog(f.config(), f.state().CurBookFileName, f.state().Language,
                                  f.prompts, codec);
    testing_support::ShowActive(dialog);
    auto& grid = *dialog.findChild<platform::controls::GridControl*>("MSFlexGrid1");
    auto& editor = *dialog.findChild<QLineEdit*>("Text1");
    const auto type = [&](int row, int col, const char* text) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(row, col).center());
        QTest::keyClicks(&editor, text);
    };
    type(10, 1, "123");
    type(10, 2, "ABC");
    testing_support::ClickButton(dialog, "CommandOK");

    radiolink::InitCommData(f.image());
    f.comm().CommDataOK = -1;
    radiolink::SetCommDataByAll(f.ctx());
    ASSERT_EQ(f.comm().CommDataOK, -1) << f.prompts.messageTexts().size();
    // 123 (key 123BB) sorts before 5 (5BBBB): entry 0, then entry 1.
    EXPECT_EQ(f.bytesAt(0x1980, 8), Hex("31 32 33 00 00 00 00 00"));
    EXPECT_EQ(f.bytesAt(0x1CA0, 8), Hex("41 42 43 20 20 20 20 20"));
    EXPECT_EQ(f.bytesAt(0x1988, 8), Hex("35 00 00 00 00 00 00 00"));
    EXPECT_EQ(f.bytesAt(0x1CA8, 8), QByteArray(8, ' '));
}

}  // namespace

namespace {

// Leaving the editor without Enter (a press on a fixed cell, a scroll that takes its cell
// out of view, a key of the grid's own) stores what it shows and closes it over that
// cell; a click on the cell opens it again.
TEST_F(CommBookEditorTest, LeavingTheEditorStoresWhatItShowsAndClosesItOverItsCell) {
    for (const testing_support::GridLeaving& leave : testing_support::WaysToLeaveAnEditor()) {
        SCOPED_TRACE(leave.name);
        config::SetConfigDefaults(state->CurConfig);
        setEntry(0, "5", "OLD");
        open();
        typeInto(1, 2, "NEW");

        leave.run(grid(), {});

        // A key that moves the current cell opens the editor there instead.
        const bool moved = grid().Row() != 1 || grid().Col() != 2;
        EXPECT_EQ(editor().isHidden(), !moved);
        if (moved) {
            EXPECT_EQ(editor().geometry(), grid().CurrentCellRect());
        }
        EXPECT_EQ(QApplication::focusWidget(), moved ? static_cast<QWidget*>(&editor()) : &grid());
        EXPECT_EQ(cell(1, 2), "NEW");
        grid().scrollToTop();
        clickCell(1, 2);
        EXPECT_FALSE(editor().isHidden());
        EXPECT_EQ(editor().text(), "NEW");
        click("CommandOK");
        EXPECT_EQ(config::CutAtNul(entry(0).Name.raw()), "NEW");
    }
}

// Escape closes the editor and keeps the stored text; a second Escape closes the window as
// Cancel.
TEST_F(CommBookEditorTest, EscapeDropsTheEditThenCancels) {
    setEntry(0, "5", "OLD");
    open();
    typeInto(1, 2, "NEW");
    QTest::keyClick(&editor(), Qt::Key_Escape);
    EXPECT_TRUE(editor().isHidden());
    EXPECT_EQ(cell(1, 2), "OLD");
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &grid());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(config::CutAtNul(entry(0).Name.raw()), "OLD");
}

}  // namespace
