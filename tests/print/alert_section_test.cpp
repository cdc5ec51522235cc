// The alert section: nine alarm rows (index 7 never), the lone-worker caption, and its
// three rows indented by 5 % of the width.
#include "print_fixture.h"
#include "section_rows.h"

#include "config/app_state.h"

namespace {

using namespace print_testing;

class AlertSectionTest : public PrintFixture {};

TEST_F(AlertSectionTest, AlarmRowsThenTheLoneWorkerGroupIndented) {
    // The one setting this test changes; the first lone-worker row below is expected to read ON,
    // or 开 in Chinese.
    state().CurConfig.Signal.Alert.AutoDetect = 1;
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        if (chinese)
            useChinese();
        // Cleared on each pass so that find and RowAt see only this run's prints; useChinese is
        // called only on the second pass and stays in force.
        printer.ops.clear();
        run({9});
        EXPECT_EQ(printer.find(lang(2600) + "\r\n\r\n").y, kTitleY);
        int n = 1;
        // Index 7 is skipped, so keys 2602 to 2611 less 2609 fill rows 1 to 9, each with its value
        // at x 5175.
        for (const int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
            const Cells row = RowAt(printer, 1, RowY(n++));
            ASSERT_EQ(row.size(), 2u) << i;
            EXPECT_EQ(row[0], (std::pair<double, QString>{1150, lang(2602 + i)})) << i;
            EXPECT_EQ(row[1].first, 5175) << i;
        }
        // Row 9 ends at 4950. The caption follows at 5170, and the three lone-worker rows at 5390,
        // 5610 and 5830 sit 575 further right than the alarm rows in both columns.
        EXPECT_EQ(RowY(n - 1), 4950);
        EXPECT_EQ(RowAt(printer, 1, 5170), (Cells{{1150, lang(2612)}}));
        EXPECT_EQ(RowAt(printer, 1, 5390), (Cells{{1725, lang(2613)}, {5750, chinese ? "开" : "ON"}}));
        for (const auto& [y, key] : {std::pair{5610.0, 2614}, std::pair{5830.0, 2615}}) {
            const Cells row = RowAt(printer, 1, y);
            ASSERT_EQ(row.size(), 2u) << key;
            EXPECT_EQ(row[0], (std::pair<double, QString>{1725, lang(key)}));
            EXPECT_EQ(row[1].first, 5750);
            EXPECT_FALSE(row[1].second.isEmpty());
        }
        EXPECT_EQ(LastRowPrint(printer, 1).y, 5830);
        for (const testing_support::PrintedOp& op : printer.prints())
            EXPECT_NE(op.text, lang(2609)) << "the emergency channel group is never printed";
    }
}

}  // namespace
