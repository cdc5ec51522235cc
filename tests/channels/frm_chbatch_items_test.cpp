// The batch editor's item selection: what opening the window does with the selection file
// in each state start-up may leave it, which box shows which byte and which value
// controls, and Select all / Select none.
#include "batch_window_fixture.h"

#include "channels/batch_items.h"

#include <QDir>

namespace {

using batch_testing::BatchWindowTest;
using channels::FrmCHBatch;

// The selection file as start-up creates it: twenty selected bytes, then a cleared 21st.
const QByteArray kNewFile = QByteArray(20, '\x01') + QByteArray(1, '\0');

// Check2(box) shows byte `byte`: the boxes are not in byte order.
struct BoxByte {
    int box;
    int byte;
};
// Nineteen boxes: boxes 18 and 19 have no byte and byte 19 has no box; for example box 11 shows
// byte 13 and box 20 shows byte 14.
constexpr BoxByte kBoxBytes[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},
                                 {5, 5},   {6, 6},   {7, 7},   {8, 8},   {9, 9},
                                 {10, 10}, {11, 13}, {12, 11}, {13, 12}, {14, 15},
                                 {15, 16}, {16, 17}, {17, 18}, {20, 14}};

// True as soon as any control of any item is visible; used to check that nothing is offered when
// no item is selected.
bool AnyValueControlShown(QWidget& window) {
    for (const channels::BatchItem& item : channels::BatchItems())
        for (const char* name : item.controls)
            if (!window.findChild<QWidget*>(QLatin1String(name))->isHidden())
                return true;
    return false;
}

// Counts only the nineteen mapped boxes.
int TickedBoxes(QWidget& window) {
    int ticked = 0;
    for (const BoxByte& b : kBoxBytes)
        ticked += window.findChild<QCheckBox*>(QStringLiteral("Check2_%1").arg(b.box))->isChecked();
    return ticked;
}

TEST_F(BatchWindowTest, WithoutAFileStartUpCreatesItAndTheWindowOffersEveryItem) {
    const auto window = startAndOpen();
    EXPECT_EQ(fileFlags(), kNewFile);
    EXPECT_EQ(TickedBoxes(*window), 19);
    for (const channels::BatchItem& item : channels::BatchItems())
        for (const char* name : item.controls)
            EXPECT_FALSE(widget(*window, name)->isHidden()) << name;
}

TEST_F(BatchWindowTest, OpeningRewritesTheFileWithEveryTickedItemAsOneAndTheLastByteCleared) {
    QByteArray stored = kNewFile;
    stored[5] = 7;    // any byte but 0 counts as selected
    stored[19] = 0;   // the item nobody offers keeps its byte
    stored[20] = 1;   // cleared by the load
    writeFlagsFile(stored);
    // Opening writes every ticked byte back as 1, while the in-memory byte 20 is already cleared
    // by the load.
    const auto window = startAndOpen();
    EXPECT_EQ(flags[20], 0);
    EXPECT_TRUE(box(*window, 5)->isChecked());
    QByteArray expected = kNewFile;
    expected[19] = 0;
    EXPECT_EQ(fileFlags(), expected);

    // Each box click rewrites the file at once.
    box(*window, 0)->click();
    expected[0] = 0;
    EXPECT_EQ(fileFlags(), expected);
}

TEST_F(BatchWindowTest, AShortFileSelectsOnlyTheItemsItHoldsAndAnUnreadableOneNone) {
    // A ten-byte file selects bytes 0 to 9 only, and the rewrite pads it with zeros to the full 21
    // bytes.
    writeFlagsFile(QByteArray(10, '\x01'));
    {
        const auto window = startAndOpen();
        for (const BoxByte& b : kBoxBytes)
            EXPECT_EQ(box(*window, b.box)->isChecked(), b.byte < 10) << b.box;
        EXPECT_EQ(fileFlags(), QByteArray(10, '\x01') + QByteArray(11, '\0'));
    }

    QFile::remove(flagsFile());
    // A folder with the file's name makes the file unreadable; the flags are set to 1 first, so
    // any tick would show that the failed read left memory as it was.
    ASSERT_TRUE(QDir(programDir).mkdir(QStringLiteral("BatchFun.ini")));
    flags.fill(1);
    const auto window = startAndOpen();
    EXPECT_EQ(TickedBoxes(*window), 0);
    EXPECT_FALSE(AnyValueControlShown(*window));
    box(*window, 3)->click();  // the selection holds in memory all the same
    EXPECT_EQ(flags[3], 1);
    // Combo1_1 belongs to the item of box 3, so it appears once that box is ticked.
    EXPECT_FALSE(widget(*window, "Combo1_1")->isHidden());
}

TEST_F(BatchWindowTest, AFolderThatTakesNoFileKeepsEveryChangeForTheRun) {
    programDir = root.path() + QStringLiteral("/no-such-folder");  // nothing can be created
    const auto window = startAndOpen();
    EXPECT_EQ(TickedBoxes(*window), 19);
    box(*window, 8)->click();
    // Unticking still updates memory and hides the item's controls although no file can be
    // written, and no error is shown.
    EXPECT_EQ(flags[8], 0);
    EXPECT_TRUE(widget(*window, "Combo1_5")->isHidden());
    EXPECT_FALSE(QFile::exists(flagsFile()));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(BatchWindowTest, EachBoxSetsItsOwnByteAndShowsOnlyItsOwnValueControls) {
    const auto window = startAndOpen();
    // For each box, unticking clears only its mapped byte and hides only its own item's controls;
    // ticking it again restores the new-file contents.
    for (const BoxByte& b : kBoxBytes) {
        SCOPED_TRACE(b.box);
        const channels::BatchItem* item = channels::BatchItemOfBox(b.box);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->byte, b.byte);
        box(*window, b.box)->click();
        QByteArray expected = kNewFile;
        expected[b.byte] = 0;
        EXPECT_EQ(fileFlags(), expected);
        for (const channels::BatchItem& other : channels::BatchItems())
            for (const char* name : other.controls)
                EXPECT_EQ(widget(*window, name)->isHidden(), &other == item) << name;
        box(*window, b.box)->click();
        EXPECT_EQ(fileFlags(), kNewFile);
    }
}

TEST_F(BatchWindowTest, UntickingTheReceiveItemHidesItsControlsAndANewStartShowsItUnticked) {
    const char* receiveControls[] = {"Label3_0", "Label4_0",  "Label4_1", "Text2_0",
                                     "Text2_1",  "Option2_0", "Option2_1"};
    {
        const auto window = startAndOpen();
        box(*window, 0)->click();
        for (const char* name : receiveControls)
            EXPECT_TRUE(widget(*window, name)->isHidden()) << name;
        EXPECT_EQ(fileFlags().at(0), 0);
    }
    // Clearing memory makes the second window's state come only from the file the first one wrote.
    flags = {};
    const auto window = startAndOpen();
    EXPECT_FALSE(box(*window, 0)->isChecked());
    for (const char* name : receiveControls)
        EXPECT_TRUE(widget(*window, name)->isHidden()) << name;
    EXPECT_TRUE(box(*window, 1)->isChecked());
}

TEST_F(BatchWindowTest, SelectNoneClearsEveryOfferedByteAndSelectAllTicksThemAgain) {
    const auto window = startAndOpen();
    click(*window, "CommandSelNone");
    EXPECT_EQ(TickedBoxes(*window), 0);
    // Select none clears the nineteen offered bytes; byte 19, which no box shows, keeps its 1.
    EXPECT_EQ(fileFlags(), QByteArray(19, '\0') + QByteArray(1, '\x01') + QByteArray(1, '\0'));
    EXPECT_FALSE(AnyValueControlShown(*window));

    click(*window, "CommandSelAll");
    EXPECT_EQ(TickedBoxes(*window), 19);
    EXPECT_EQ(fileFlags(), kNewFile);
}

// A file that differs from the selection in memory shows whether anything wrote it.
TEST_F(BatchWindowTest, NeitherSelectAllOverTickedBoxesNorOpeningWithNothingSelectedWrites) {
    // A file of 2s differs from any selection the window holds, so any rewrite would show.
    const QByteArray untouched(21, '\x02');
    {
        const auto window = startAndOpen();
        writeFlagsFile(untouched);
        // Every box is already ticked, so Select all has nothing to change and leaves the file
        // alone.
        click(*window, "CommandSelAll");
        EXPECT_EQ(fileFlags(), untouched);
    }
    writeFlagsFile(QByteArray(21, '\0'));
    // Loads an all-zero selection into memory; open() then skips start-up, so a window opened with
    // nothing ticked is shown not to rewrite the file.
    channels::LoadBatchFlags(flags, programDir);
    writeFlagsFile(untouched);
    const auto window = open();
    EXPECT_EQ(TickedBoxes(*window), 0);
    EXPECT_EQ(fileFlags(), untouched);
}

}  // namespace
