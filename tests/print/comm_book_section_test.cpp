// The communication-book section: three heading groups, entries k and k + 50 side by side.
#include "print_fixture.h"

#include "config/app_state.h"

namespace {

using print_testing::PrintFixture;
using testing_support::PrintedOp;

class CommBookSectionTest : public PrintFixture {
protected:
    // The texts of the line at `y`, by their x.
    std::map<double, QString> lineAt(double y) {
        // Keyed by x, so the comparison ignores print order; two prints at the same x and y keep
        // only the later one.
        std::map<double, QString> line;
        for (const PrintedOp& op : printer.prints())
            if (op.y == y)
                line[op.x] = op.text;
        return line;
    }
};

TEST_F(CommBookSectionTest, HeadingsThenEntriesKAndKPlus50OnOneLine) {
    auto& book = state().CurConfig.CommBook;
    book[0].CallId.assign("123");
    // Stored space-filled, yet expected back as SEVENCH with no padding.
    book[0].Name.assign("SEVENCH", config::TextFill::SpaceFilled);
    book[50].CallId.assign("55555");
    book[99].Name.assign("Last");
    run({7});

    EXPECT_EQ(printer.find("Communication Book\r\n\r\n").y, 2530);
    const QString no = lang(3007);
    // Three groups of number, call ID and name, placed 3220 apart.
    const std::map<double, QString> heading = {
        {1150, no}, {2070, "Call ID"}, {3220, "Name"},  {4370, no}, {5290, "Call ID"},
        {6440, "Name"}, {7590, no}, {8510, "Call ID"}, {9660, "Name"}};
    EXPECT_EQ(lineAt(3190), heading);
    // Entry k goes in the left group and k + 50 in the middle; the third group stays blank. Empty
    // fields still print as empty texts.
    const std::map<double, QString> first = {{1150, "0"},  {2070, "123"},   {3220, "SEVENCH"},
                                             {4370, "50"}, {5290, "55555"}, {6440, ""}};
    EXPECT_EQ(lineAt(3410), first);
    const std::map<double, QString> last = {{1150, "49"}, {2070, ""}, {3220, ""},
                                            {4370, "99"}, {5290, ""}, {6440, "Last"}};
    // Entry 49's line is at 3410 + 220 × 49 = 14190.
    EXPECT_EQ(lineAt(3410 + 220 * 49), last);
    EXPECT_EQ(printer.pagesPrinted(), 1);
    // Seven prints before the headings, 9 headings, 6 cells on each of 50 lines and the footer:
    // 317 in all.
    EXPECT_EQ(printer.prints().size(), 7 + 9 + 50 * 6 + 1);
}

}  // namespace
