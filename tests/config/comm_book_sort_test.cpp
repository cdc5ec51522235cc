// The communication book's sort by call ID.
#include "config/comm_book_sort.h"
#include "config/defaults.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace config;

namespace {

RadioConfig DefaultBook() {
    RadioConfig c;
    SetConfigDefaults(c);
    return c;
}

QString CallId(const CommBookEntry& e) {
    return QString::fromLatin1(e.CallId.raw()).section(QChar(u'\0'), 0, 0).trimmed();
}
QString Name(const CommBookEntry& e) {
    return QString::fromLatin1(e.Name.raw()).section(QChar(u'\0'), 0, 0).trimmed();
}

void Set(CommBookEntry& e, const char* callId, const char* name) {
    e.CallId.assign(callId);
    e.Name.assign(name);
}

// Short IDs are padded with B and compared as hexadecimal: 1234 becomes 1234B, which lies between
// 12346 and 12350, and 123 becomes 123BB, which follows 12390.
TEST(CommBookSort, DigitCallIdsSortBeforeLongerOnesThatExtendThemAndEmptyOnesLast) {
    RadioConfig c = DefaultBook();
    const char* ids[] = {"12346", "1234", "12350", "12390", "123", "98765"};
    // Spread over the book in an order of their own.
    const int at[] = {70, 3, 99, 41, 0, 12};
    // Entry at[k] gets ids[5 - k], so 98765 is at entry 70 and 123 is at entry 3. The input order
    // is neither sorted nor the order of the array.
    for (int k = 0; k < 6; ++k)
        Set(c.CommBook[at[k]], ids[5 - k], "N");
    ASSERT_TRUE(SortCommBook(c));
    const char* expected[] = {"12346", "1234", "12350", "12390", "123", "98765"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CallId(c.CommBook[i]), QLatin1StringView(expected[i])) << i;
    // After the sort, each Number equals its index, and the entries from 6 on keep an empty call
    // ID.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(c.CommBook[i].Number, i);
        if (i >= 6) {
            EXPECT_EQ(CallId(c.CommBook[i]), QString()) << i;
        }
    }
}

// The two empty IDs come out as BB then AA, reversed, so ties are not kept in their input order.
TEST(CommBookSort, EqualKeysFollowTheExchangeSort) {
    RadioConfig c = DefaultBook();
    Set(c.CommBook[0], "", "AA");
    Set(c.CommBook[1], "", "BB");
    Set(c.CommBook[2], "5", "CC");
    ASSERT_TRUE(SortCommBook(c));
    EXPECT_EQ(CallId(c.CommBook[0]), QStringLiteral("5"));
    EXPECT_EQ(Name(c.CommBook[0]), QStringLiteral("CC"));
    EXPECT_EQ(Name(c.CommBook[1]), QStringLiteral("BB"));
    EXPECT_EQ(Name(c.CommBook[2]), QStringLiteral("AA"));
}

TEST(CommBookSort, PermutedNumbersNeitherLoseNorMixEntries) {
    RadioConfig c = DefaultBook();
    // A fixed seed keeps the shuffle the same on every run. The duplicate, the 100 and the -1
    // check that the sort ignores the stored numbers and renumbers the entries from 0.
    std::vector<int16_t> numbers(100);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
    numbers[10] = numbers[11];  // a repeated number too
    numbers[20] = 100;          // and numbers no index has
    numbers[30] = -1;
    for (int i = 0; i < 100; ++i) {
        c.CommBook[i].Number = numbers[i];
        // Because 37 and 100 share no factor, (i * 37) % 100 visits each of 0 to 99 once. The name
        // N plus the ID then shows whether each name stayed with its own ID.
        const QByteArray id = QByteArray::number((i * 37) % 100 + 100);  // 100..199, unique
        c.CommBook[i].CallId.assign(id);
        c.CommBook[i].Name.assign("N" + id);
    }
    ASSERT_TRUE(SortCommBook(c));
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(CallId(c.CommBook[i]), QString::number(100 + i));
        EXPECT_EQ(Name(c.CommBook[i]), u'N' + QString::number(100 + i));  // still its own
        EXPECT_EQ(c.CommBook[i].Number, i);
    }
}

TEST(CommBookSort, SpacesReadAsAAndCallIdsWithoutAKeyChangeNothing) {
    RadioConfig c = DefaultBook();
    // The key of 19 is 19BBB, which sorts before 1A2BB because 9 is less than A. The key of
    // "1abcd" is 1ABCD, which is greater than both, so the order is Y, X, Z.
    Set(c.CommBook[0], "1 2", "X");  // key 1A2BB
    Set(c.CommBook[1], "19", "Y");   // key 19BBB
    Set(c.CommBook[2], "1abcd", "Z");  // hexadecimal letters are digits of the key
    ASSERT_TRUE(SortCommBook(c));
    EXPECT_EQ(Name(c.CommBook[0]), QStringLiteral("Y"));
    EXPECT_EQ(Name(c.CommBook[1]), QStringLiteral("X"));
    EXPECT_EQ(Name(c.CommBook[2]), QStringLiteral("Z"));

    const std::pair<const char*, std::function<void(RadioConfig&)>> bad[] = {
        {"letter beyond F", [](RadioConfig& b) { b.CommBook[50].CallId.assign("12G"); }},
        {"punctuation", [](RadioConfig& b) { b.CommBook[50].CallId.assign("1-2"); }},
        {"8-bit character", [](RadioConfig& b) { b.CommBook[50].CallId.assign("\xB2"); }},
        {"letter first", [](RadioConfig& b) { b.CommBook[50].CallId.assign("G1"); }},
    };
    // Each damage puts an ID without a key at entry 50. The sort must return false and change
    // nothing, not even move entry 98's "1", which would otherwise rise to the front.
    for (const auto& [what, damage] : bad) {
        RadioConfig book = DefaultBook();
        Set(book.CommBook[98], "1", "FIRST");
        damage(book);
        const RadioConfig before = book;
        EXPECT_FALSE(SortCommBook(book)) << what;
        EXPECT_TRUE(book == before) << what;
    }
}

}  // namespace
