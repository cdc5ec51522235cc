// The DTMF section: eleven settings and the side tone at 50 %, then the 20 codes at 35 %,
// as the editor shows them.
#include "print_fixture.h"
#include "section_rows.h"

#include "config/app_state.h"
#include "config/code_text.h"

namespace {

using namespace print_testing;

class DtmfSectionTest : public PrintFixture {
protected:
    config::DtmfSettings& dtmf() { return state().CurConfig.Signal.Dtmf; }
};

TEST_F(DtmfSectionTest, CodesPrintAsTheEditorShowsThem) {
    config::DtmfCode& m1 = dtmf().Code[0];
    // E and F in the stored code are expected to print as * and #.
    m1.Text.assign("12EF", config::TextFill::SpaceFilled);
    m1.Len = 4;
    run({4});
    // 5830 = 3190 + 220 × 12, the thirteenth row: M1 follows the eleven settings and the side
    // tone.
    EXPECT_EQ(RowAt(printer, 1, 5830), (Cells{{1150, "M1"}, {4025, "12*#"}}));
}

TEST_F(DtmfSectionTest, EveryRowPrintsInBothLanguagesEvenWithEmptyCodes) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        if (chinese)
            useChinese();
        // Every code gets zero length, so each M row's value is expected empty.
        for (config::DtmfCode& code : dtmf().Code)
            code.Len = 0;
        printer.ops.clear();
        run({4});
        EXPECT_EQ(printer.find("DTMF\r\n\r\n").y, kTitleY);
        // Settings by their captions (ANI hidden in the editor, printed all the same).
        const int settingKeys[] = {1620, 1621, 3002, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611};
        // n counts rows from 1, and RowY(n) gives each row's y.
        int n = 1;
        for (const int key : settingKeys) {
            const Cells row = RowAt(printer, 1, RowY(n++));
            ASSERT_EQ(row.size(), 2u) << key;
            EXPECT_EQ(row[0], (std::pair<double, QString>{1150, lang(key)}));
            EXPECT_EQ(row[1].first, 5750);
        }
        // The side tone is row 12, expected as OFF or 关.
        EXPECT_EQ(RowAt(printer, 1, RowY(n++)),
                  (Cells{{1150, lang(1612)}, {5750, chinese ? "关" : "OFF"}}));
        for (int k = 1; k <= 16; ++k)
            EXPECT_EQ(RowAt(printer, 1, RowY(n++)), (Cells{{1150, QStringLiteral("M%1").arg(k)}, {4025, ""}}));
        // Four rows follow the codes; only their labels are checked.
        for (const char* key : {"60302", "60303", "60069", "60093"})
            EXPECT_EQ(RowAt(printer, 1, RowY(n++))[0].second,
                      config::LangSection(state().Language, "OPTION", key));
        // 11 settings, the side tone, 16 codes and 4 more rows make 32; the last is at 3190 + 220
        // × 31 = 10010.
        EXPECT_EQ(n - 1, 32);
        EXPECT_EQ(LastRowPrint(printer, 1).y, 10010);
        EXPECT_EQ(printer.pagesPrinted(), 1);
    }
}

}  // namespace
