// The 2-tone call list: cells edited in place, committed into the working copy when
// another cell is entered, on Enter, on a scroll and on OK.
#include "two_tone_window_fixture.h"

#include "config/record_io.h"
#include "support/event_wait.h"

#include <QScrollBar>

namespace {

using two_tone_testing::TwoToneWindowTest;

// Drops the spaces and decodes the rest as hex into raw bytes.
QByteArray Hex(const char* spaced) {
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

class TwoToneCallListTest : public TwoToneWindowTest {
protected:
    // Every entry is first cleared (flag 1, zero tones), and then entries 0 to 3 are overwritten.
    // Fields run Flag, Divisor1, Divisor2, Tone1, Tone2, Name. Flag 0 marks an entry in use, and
    // tones are in tenths of a hertz, so Tone1 5000 shows as "500.0".
    TwoToneCallListTest() {
        // Entries 0 to 2 in use (the second without a second tone), the rest cleared.
        for (config::TwoToneEntry& entry : state->CurConfig.Signal.TwoTone.Entry)
            entry = {1, 0, 0, 0, 0, {}};
        auto& entries = state->CurConfig.Signal.TwoTone.Entry;
        entries[0] = {0, 1200, 600, 5000, 10000, {}};
        entries[0].Name.assign("FIRST");
        // A zero Divisor2 and Tone2 leave entry 1 without a second tone, so row 2, column 2 shows
        // blank.
        entries[1] = {0, 600, 0, 10000, 0, {}};
        entries[1].Name.assign("SECOND");
        entries[2] = {0, 400, 300, 15000, 20000, {}};
        // Cleared, but its bytes still hold tones.
        entries[3] = {1, 400, 300, 15000, 20000, {}};
        entries[3].Name.assign("OLD");
    }

    // The file bytes of entry `n` of the working copy.
    QByteArray entryBytes(int n) const { return config::ToFileBytes(work()).mid(24 + 17 * n, 17); }

    // Returns the grid's current (row, column) as a QPoint, so x is the row here, not a pixel
    // position.
    QPoint currentCell(QWidget& window) {
        return {grid(window).Row(), grid(window).Col()};
    }
};

TEST_F(TwoToneCallListTest, ShowsOneRowPerEntryLabelledByItsNumber) {
    auto window = open();
    // Row 0 is the header, so grid row r shows entry r - 1, and rows 1 to 24 are labelled 0 to 23.
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(window->GridText(row, 0), QString::number(row - 1));
    EXPECT_EQ(window->GridText(1, 1), "500.0");
    EXPECT_EQ(window->GridText(1, 2), "1000.0");
    EXPECT_EQ(window->GridText(1, 3), "FIRST");
    EXPECT_EQ(window->GridText(2, 2), "");
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(window->GridText(4, col), "") << col;  // cleared entry
}

TEST_F(TwoToneCallListTest, FirstToneTypedWithEnterIsHeldInRangeAndMovesToTheSecondTone) {
    const struct {
        const char* typed;
        const char* cell;
        const char* divisor;
        const char* tone;
    } cases[] = {{"5000", "3116.0", "00 C0", "79 B8"}, {"100", "288.0", "08 23", "0B 40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto window = open();
        clickCell(*window, 1, 1);
        typeInCell(*window, c.typed);
        // Enter in the first tone moves to the second tone of the same row, and Text1 is still the
        // open editor.
        EXPECT_EQ(currentCell(*window), QPoint(1, 2));
        EXPECT_EQ(openEditor(*window)->objectName(), "Text1");
        EXPECT_EQ(window->GridText(1, 1), c.cell);
        const QByteArray entry = entryBytes(0);
        // The leading two bytes stay "00 00", as for an entry in use; a cleared entry starts "01
        // 00", as in the next test.
        EXPECT_EQ(entry.left(2), Hex("00 00"));
        EXPECT_EQ(entry.mid(2, 2), Hex(c.divisor));
        EXPECT_EQ(entry.mid(6, 2), Hex(c.tone));
        EXPECT_EQ(stored().Entry[0].Tone1, 5000);  // nothing reaches the data before OK
    }
}

TEST_F(TwoToneCallListTest, EmptiedFirstToneClearsTheEntryWhenAnotherCellIsEntered) {
    auto window = open();
    clickCell(*window, 1, 1);
    typeInCell(*window, "", false);
    // Entering another cell is what commits the emptied first tone here.
    clickCell(*window, 3, 3);
    // The whole 17-byte entry is rewritten: flag 01, all tone bytes zero, and the name filled with
    // spaces (0x20).
    EXPECT_EQ(entryBytes(0), Hex("01 00 00 00 00 00 00 00 00 00 20 20 20 20 20 20 20"));
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(window->GridText(1, col), "") << col;
}

TEST_F(TwoToneCallListTest, EmptiedSecondToneTakesOnlyTheSecondTone) {
    auto window = open();
    clickCell(*window, 1, 2);
    typeInCell(*window, "", false);
    clickCell(*window, 1, 3);
    // Only the second divisor and tone are zeroed; the first tone and the name survive.
    const config::TwoToneEntry& entry = work().Entry[0];
    EXPECT_EQ((std::array<int, 5>{entry.Flag, entry.Divisor1, entry.Divisor2, entry.Tone1, entry.Tone2}),
              (std::array<int, 5>{0, 1200, 0, 5000, 0}));
    EXPECT_EQ(window->GridText(1, 2), "");
    EXPECT_EQ(window->GridText(1, 3), "FIRST");
}

TEST_F(TwoToneCallListTest, SecondToneAndNameOfAnEmptyRowWaitForItsFirstTone) {
    auto window = open();
    // Clicking the name of an empty row lands on its first tone, with the editor laid exactly over
    // that cell.
    clickCell(*window, 8, 3);
    EXPECT_EQ(currentCell(*window), QPoint(8, 1));
    EXPECT_EQ(openEditor(*window)->objectName(), "Text1");
    EXPECT_EQ(openEditor(*window)->geometry(), grid(*window).CellRect(8, 1));
    clickCell(*window, 9, 2);
    EXPECT_EQ(currentCell(*window), QPoint(9, 1));
}

TEST_F(TwoToneCallListTest, EnterInAnEmptyFirstToneMovesDownAndClearsTheEntryLeft) {
    // Flag 0 with Divisor1 zero gives an entry in use that has no first tone.
    state->CurConfig.Signal.TwoTone.Entry[4] = {0, 0, 0, 0, 0, {}};  // in use, no first tone
    auto window = open();
    clickCell(*window, 5, 1);
    // Enter on an empty first tone moves down one row and flags the entry left behind as cleared.
    typeInCell(*window, "");
    EXPECT_EQ(currentCell(*window), QPoint(6, 1));
    EXPECT_EQ(work().Entry[4].Flag, 1);
}

TEST_F(TwoToneCallListTest, EnterInTheNameOfTheLastRowGoesToTheFirstTone) {
    state->CurConfig.Signal.TwoTone.Entry[23] = {0, 600, 0, 10000, 0, {}};
    auto window = open();
    clickCell(*window, 24, 3);
    ASSERT_EQ(currentCell(*window), QPoint(24, 3));
    // Enter in the name of row 24 wraps round to row 1's first tone.
    typeInCell(*window, "LAST");
    EXPECT_EQ(currentCell(*window), QPoint(1, 1));
    EXPECT_EQ(openEditor(*window)->objectName(), "Text1");
    EXPECT_EQ(work().Entry[23].Name.raw(), QByteArray("LAST   "));
}

TEST_F(TwoToneCallListTest, NamesAreStoredPaddedAndShownWithoutTrailingBlanks) {
    auto window = open();
    clickCell(*window, 2, 3);
    // The literal is A, backslash, B, tilde and two spaces. With the backslash and tilde dropped,
    // "AB" is stored padded to 7 bytes and shown trimmed.
    typeInCell(*window, "A\\B~  ");  // "\" and "~" cannot be typed
    EXPECT_EQ(work().Entry[1].Name.raw(), QByteArray("AB     "));
    EXPECT_EQ(window->GridText(2, 3), "AB");
}

TEST_F(TwoToneCallListTest, PointCommittedByOkClearsTheEntry) {
    auto window = open();
    clickCell(*window, 3, 1);
    // A lone point counts as an emptied first tone, so OK's commit clears entry 2 while entry 0
    // keeps its tone.
    typeInCell(*window, ".", false);
    click(*window, "CommandOK");
    EXPECT_EQ(stored().Entry[2].Flag, 1);
    EXPECT_EQ(stored().Entry[2].Tone1, 0);
    EXPECT_EQ(stored().Entry[0].Tone1, 5000);
}

// The name editor rides along with its cell while that cell is in view; once the cell
// has left the view, it is closed too.
TEST_F(TwoToneCallListTest, ScrollCommitsTheOpenCellAndTheNameEditorStaysOnItsCell) {
    auto window = open();
    clickCell(*window, 1, 1);
    typeInCell(*window, "700", false);
    QScrollBar* bar = grid(*window).verticalScrollBar();
    // Scrolling needs a grid taller than its view, or the actions below would do nothing.
    ASSERT_GT(bar->maximum(), 0);
    // A page scroll commits the open first tone: 700 Hz becomes Tone1 7000, the cell shows
    // "700.0", and Text1 closes.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(work().Entry[0].Tone1, 7000);
    EXPECT_EQ(window->GridText(1, 1), "700.0");
    EXPECT_TRUE(find(*window, "Text1")->isHidden());

    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    clickCell(*window, 2, 3);
    typeInCell(*window, "NEW", false);
    // A single-row scroll commits the name while row 2 stays in view, so Text3 stays open and
    // moves with its cell.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(work().Entry[1].Name.raw(), QByteArray("NEW    "));
    QLineEdit* name = find(*window, "Text3");
    EXPECT_FALSE(name->isHidden());
    EXPECT_EQ(name->geometry(), grid(*window).CellRect(2, 3));

    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The editor closes only after the pending steps run, so they are run before the check; the
    // committed name stays.
    testing_support::RunStepsAfterEvent();  // the cell has left the view
    EXPECT_TRUE(name->isHidden());
    EXPECT_EQ(work().Entry[1].Name.raw(), QByteArray("NEW    "));
}

}  // namespace
