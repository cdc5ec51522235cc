/*
 * Checks the combo helpers on a QComboBox whose activated and currentIndexChanged signals are
 * counted. Filling leaves no selection and runs no handler, adding items keeps the selection, and
 * a selection made by index or text raises activated each time. Tables of cases cover the lookup
 * helpers, including an empty list, an unknown text and positions outside the list. Each test
 * builds its own ClickedList, so counts never carry over from one test to the next.
 */
#include "platform/controls/combo_fill.h"
#include "platform/controls/combo_list.h"
#include "support/qt_printers.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <vector>

using namespace platform::controls;

namespace {

// A list whose Click handler records each run, connected as the windows connect theirs.
struct ClickedList {
    QComboBox list;
    std::vector<int> clicks;
    int indexSignals = 0;
    // The items are filled before the handlers are connected, so signals from this first fill are
    // never counted.
    explicit ClickedList(const QStringList& items = {}) {
        FillCombo(&list, items);
        QObject::connect(&list, &QComboBox::activated, [this](int i) { clicks.push_back(i); });
        QObject::connect(&list, &QComboBox::currentIndexChanged, [this] { ++indexSignals; });
    }
};

}  // namespace

TEST(ComboFill, FreshlyFilledListHasNoSelectionAndRanNoHandler) {
    ClickedList c;
    FillCombo(&c.list, {"12.5K", "20K", "25K"});
    EXPECT_EQ(c.list.count(), 3);
    EXPECT_EQ(c.list.currentIndex(), -1);
    EXPECT_EQ(c.list.currentText(), "");
    EXPECT_TRUE(c.clicks.empty());
    EXPECT_EQ(c.indexSignals, 0);

    // This selection raises currentIndexChanged once. activated stays silent, so clicks shows only
    // what the helpers raise.
    c.list.setCurrentIndex(2);
    FillCombo(&c.list, {"Low", "High"});
    EXPECT_EQ(c.list.currentIndex(), -1) << "a refill drops the old selection";
    EXPECT_TRUE(c.clicks.empty());

    // The same items again: kept, and the selection dropped all the same.
    c.list.setCurrentIndex(1);
    // The snapshot isolates the identical refill: going from index 1 to -1 must raise no
    // currentIndexChanged.
    const int signalsBefore = c.indexSignals;
    FillCombo(&c.list, {"Low", "High"});
    EXPECT_EQ(c.list.count(), 2);
    EXPECT_EQ(c.list.currentIndex(), -1);
    EXPECT_EQ(c.indexSignals, signalsBefore);
    // A different second item shows that a refill replaces changed items rather than skipping
    // them.
    FillCombo(&c.list, {"Low", "Mid"});
    EXPECT_EQ(c.list.itemText(1), QStringLiteral("Mid"));
    EXPECT_TRUE(c.clicks.empty());
}

TEST(ComboFill, AddingItemsKeepsTheSelection) {
    ClickedList none;
    AddComboItems(&none.list, {"A", "B"});
    EXPECT_EQ(none.list.currentIndex(), -1);

    ClickedList some({"A", "B"});
    some.list.setCurrentIndex(1);
    // setCurrentIndex(1) raised one signal; resetting the counter lets the check below see only
    // what AddComboItems raised.
    some.indexSignals = 0;
    AddComboItems(&some.list, {"C"});
    EXPECT_EQ(some.list.currentIndex(), 1);
    EXPECT_EQ(some.indexSignals, 0);
}

TEST(ComboFill, SelectionByProgramRunsTheUsersHandlerEveryTime) {
    ClickedList c({"A", "B", "C"});
    SelectComboIndex(&c.list, 1);
    SelectComboIndex(&c.list, 1);
    EXPECT_EQ(c.clicks, (std::vector<int>{1, 1})) << "also when the item was already selected";
    EXPECT_EQ(c.list.currentIndex(), 1);

    // Index 3 is past the last of the three items, so the selection clears. Neither this call nor
    // the -1 below adds a click.
    SelectComboIndex(&c.list, 3);
    EXPECT_EQ(c.list.currentIndex(), -1);
    SelectComboIndex(&c.list, -1);
    EXPECT_EQ(c.clicks.size(), 2u) << "clearing the selection runs no handler";
}

TEST(ComboList, FindAndItemByPosition) {
    const ClickedList empty;
    ClickedList ab({"A", "B"});
    struct Find { const QComboBox* list; const char* text; const char* found; };
    // An exact match returns its text. The lowercase "b" and the empty text match nothing and fall
    // back to item 0, "A". An empty list gives "".
    const Find finds[] = {
        {&ab.list, "B", "B"}, {&ab.list, "b", "A"}, {&ab.list, "", "A"}, {&empty.list, "A", ""},
    };
    for (const Find& f : finds)
        EXPECT_EQ(FindComboText(f.list, f.text), f.found) << f.text;

    struct Item { const QComboBox* list; int index; const char* item; };
    // Index -1 and index 2 fall outside the two items and give item 0, "A". Any index on an empty
    // list gives "".
    const Item items[] = {
        {&ab.list, 1, "B"}, {&ab.list, -1, "A"}, {&ab.list, 2, "A"}, {&empty.list, 0, ""},
    };
    for (const Item& i : items)
        EXPECT_EQ(ComboItem(i.list, i.index), i.item) << i.index;
}

TEST(ComboList, IndexOfText) {
    const ClickedList empty;
    const ClickedList list({"67.0", "69.3", "71.9", "69.3"});
    struct Case { const QComboBox* list; const char* text; int defaultIndex; int index; };
    // A duplicate text gives its first index, 1. An unknown text gives 0. An empty text, or an
    // empty list, gives the default index.
    const Case cases[] = {
        {&list.list, "71.9", 9, 2}, {&list.list, "69.3", 9, 1}, {&list.list, "88.5", 9, 0},
        {&list.list, "", 9, 9},     {&empty.list, "67.0", 5, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComboIndexOf(c.list, c.text, c.defaultIndex), c.index) << c.text;
}

TEST(ComboList, SelectTextRunsTheHandler) {
    ClickedList c({"OFF", "1", "2"});
    SelectComboText(&c.list, "2");
    // "9" is not in the list, so item 0 is selected and activated reports 0.
    SelectComboText(&c.list, "9");
    EXPECT_EQ(c.clicks, (std::vector<int>{2, 0})) << "an unknown text selects item 0";

    ClickedList empty;
    // An empty list has no item 0 to fall back to, so nothing is selected and no handler runs.
    SelectComboText(&empty.list, "A");
    EXPECT_EQ(empty.list.currentIndex(), -1);
    EXPECT_TRUE(empty.clicks.empty());
}

TEST(ComboList, EnsureTextAppendsOnce) {
    ClickedList c({"A"});
    // Only the first "B" is appended; the second "B" and the existing "A" change nothing.
    EnsureComboText(&c.list, "B");
    EnsureComboText(&c.list, "B");
    EnsureComboText(&c.list, "A");
    EXPECT_EQ(c.list.count(), 2);
    EXPECT_EQ(c.list.itemText(1), "B");
    EXPECT_EQ(c.list.currentIndex(), -1);
    EXPECT_TRUE(c.clicks.empty());
}

TEST(ComboList, ValuePlusOffset) {
    ClickedList c({"12", "2.5", "OFF", "32767", "-40000"});
    struct Case { int selected; int offset; int16_t before; int16_t after; };
    // Traced: "12"+1 gives 13, and "2.5" with offset 0 gives 2. "OFF", no selection, 32767+1 and
    // -40000 all fall outside int16 or are not numbers, so they leave 99. 32767-1 gives 32766.
    const Case cases[] = {
        {0, 1, 99, 13},     {1, 0, 99, 2},       {2, 0, 99, 99},  {-1, 0, 99, 99},
        {3, 1, 99, 99},     {3, -1, 99, 32766},  {4, 0, 99, 99},
    };
    for (const Case& k : cases) {
        // A selected value of -1 clears the selection, which covers the case with no item
        // selected.
        c.list.setCurrentIndex(k.selected);
        int16_t out = k.before;
        ComboValuePlus(&c.list, out, k.offset);
        EXPECT_EQ(out, k.after) << "item " << k.selected << " offset " << k.offset;
    }
}
