// The 5-tone section: the editor's settings, info codes and PTT-ID codes on the first page,
// then the used code-list entries, continued on pages of their own as the page fills.
#include "print_fixture.h"
#include "section_rows.h"

#include "config/app_state.h"
#include "fivetone/Frm5Tone.h"

namespace {

using namespace print_testing;

constexpr double kFirstListRowY = 9570;  // below the PTT-ID rows, a blank pair and the heading
// 3630 = 3190 + 2 × 220.
constexpr double kContinuedHeadingY = 3630;
// The number, code, standard, tone length and name columns of the list.
const double kListColumns[] = {1150, 1725, 6325, 8050, 10580};

class FiveToneSectionTest : public PrintFixture {
protected:
    config::FiveToneSettings& fiveTone() { return state().CurConfig.Signal.FiveTone; }
    config::ToneCode& entry(int k) { return fiveTone().List[k]; }
    // Fills entry k. By default it uses standard 0, a tone of 70 and no flag. The casts narrow
    // values to the stored types, so anything past 255 wraps.
    void use(int k, const char* code, int length, int standard = 0, int toneMs = 70,
             const char* name = "", int flag = 0) {
        config::ToneCode& e = entry(k);
        e.Flag = static_cast<int16_t>(flag);
        e.Code.assign(code);
        e.Length = static_cast<uint8_t>(length);
        e.Standard = static_cast<uint8_t>(standard);
        e.ToneMs = static_cast<uint8_t>(toneMs);
        e.Name.assign(name);
    }
    // Gives entries 0..count-1 the same five-digit code.
    void useAll(int count) {
        for (int k = 0; k < count; ++k)
            use(k, "12345", 5);
    }
    QString option(const char* key) { return config::LangSection(state().Language, "OPTION", key); }
    // The entry numbers printed in the list's number column on `page`, top to bottom.
    std::vector<int> numbersOn(int page, double fromY) {
        std::vector<int> numbers;
        for (const testing_support::PrintedOp& op : printer.printsOn(page))
            if (op.x == kListColumns[0] && op.y >= fromY && op.y < kFooterY)
                numbers.push_back(op.text.toInt());
        return numbers;
    }
    // Inclusive at both ends, so range(0, 27) holds 28 numbers.
    static std::vector<int> range(int from, int to) {
        std::vector<int> r;
        for (int k = from; k <= to; ++k)
            r.push_back(k);
        return r;
    }
};

TEST_F(FiveToneSectionTest, FirstPageHoldsTheEditorsSettingsInItsWords) {
    // No list entry is set, so the section fits on one page.
    run({6});
    EXPECT_EQ(printer.find(option("60052") + "\r\n\r\n").y, kTitleY);
    const Cells first = RowAt(printer, 1, RowY(1));
    // The first row holds two label and value pairs, at 1150 and 6325.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], (std::pair<double, QString>{1150, option("60072")}));
    EXPECT_EQ(first[2], (std::pair<double, QString>{6325, lang(3004)}));
    EXPECT_EQ(RowAt(printer, 1, RowY(5))[2].second, option("60311"));
    EXPECT_EQ(RowAt(printer, 1, RowY(6)), (Cells{{1150, option("60312")}, {4025, "OFF"}}));
    // Row 7 heads the info-code table, rows 8 to 23 hold info codes 1 to 16, and row 24 heads the
    // PTT-ID codes.
    EXPECT_EQ(RowAt(printer, 1, RowY(7)), (Cells{{1150, option("60095")}, {2875, option("60096")},
                                                  {4600, option("60070")}, {6900, option("60097")},
                                                  {9200, option("60306")}}));
    EXPECT_EQ(RowAt(printer, 1, RowY(8))[0].second, "1");
    EXPECT_EQ(RowAt(printer, 1, RowY(23))[0].second, "16");
    EXPECT_EQ(RowAt(printer, 1, RowY(24)), (Cells{{4025, option("60079")}, {7475, option("60061")},
                                                   {9200, option("60080")}}));
    EXPECT_EQ(RowAt(printer, 1, RowY(25))[0], (std::pair<double, QString>{1150, option("60302")}));
    EXPECT_EQ(RowAt(printer, 1, RowY(26))[0], (std::pair<double, QString>{1150, option("60303")}));
    // No used entry: the list heading alone, then the footer.
    EXPECT_EQ(RowAt(printer, 1, kFirstListRowY - kLine),
              (Cells{{1150, option("60053")}, {1725, option("60079")}, {6325, option("60061")},
                     {8050, option("60080")}, {10580, option("60305")}}));
    // With no entry in use, the list heading at 9350 is the last print above the footer.
    EXPECT_EQ(LastRowPrint(printer, 1).y, kFirstListRowY - kLine);
    EXPECT_EQ(printer.pagesPrinted(), 1);
}

TEST_F(FiveToneSectionTest, AFullListContinuesOnPagesOfItsOwn) {
    useAll(100);
    run({6});
    EXPECT_EQ(printer.pagesPrinted(), 3);
    // Page 1 holds entries 0..27: 28 rows from 9570 to 9570 + 220 × 27 = 15510.
    EXPECT_EQ(numbersOn(1, kFirstListRowY), range(0, 27));
    EXPECT_EQ(RowAt(printer, 1, kFirstListRowY)[0], (std::pair<double, QString>{1150, "0"}));
    // A continued page repeats only the title, then the list heading at 3630.
    EXPECT_EQ(RowAt(printer, 2, kTitleY), (Cells{{575, "5Tone\r\n\r\n"}}));
    EXPECT_EQ(RowAt(printer, 2, kContinuedHeadingY)[0], (std::pair<double, QString>{1150, option("60053")}));
    // Page 2 holds 54 entries, from 3850 down to the same last line, 15510; the remaining 18 go to
    // page 3.
    EXPECT_EQ(numbersOn(2, kContinuedHeadingY + kLine), range(28, 81));
    EXPECT_EQ(numbersOn(3, kContinuedHeadingY + kLine), range(82, 99));
    // Every page ends in its own footer.
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(printer.printsOn(page).back().text, QStringLiteral("- %1 -").arg(page));
}

// 28 entries end exactly on page 1's last line, and no empty page follows.
TEST_F(FiveToneSectionTest, ListEndingAtTheBreakLineAddsNoPage) {
    useAll(28);
    run({6});
    EXPECT_EQ(printer.pagesPrinted(), 1);
    EXPECT_EQ(numbersOn(1, kFirstListRowY), range(0, 27));
}

TEST_F(FiveToneSectionTest, EntriesPrintStoredCodeStandardToneLengthAndName) {
    // Entries 4 and 5 are left out of the list, one with length 0 and one with length 41 over a
    // ten-digit code. Tone lengths 30 and 100 print as stored; 29 and 101 print as 70.
    use(3, "1E1E1", 5, 6, 29, "TAXI");
    use(4, "", 0, 0, 70, "ZERO");
    use(5, "1234567890", 41);
    // Flag 1 does not keep the entry out of the list.
    use(6, "7", 1, 0, 30, "", 1);
    use(7, "0123456789012345678901234567890123456789", 40, 15, 100);
    use(8, "12", 2, 16, 101);
    run({6});
    // Row n is the n-th printed entry, 220 below the one before.
    const auto row = [this](int n) { return RowAt(printer, 1, kFirstListRowY + kLine * n); };
    EXPECT_EQ(row(0), (Cells{{1150, "3"}, {1725, "1E1E1"}, {6325, "CCIR1"}, {8050, "70"}, {10580, "TAXI"}}));
    EXPECT_EQ(row(1)[0].second, "6");
    EXPECT_EQ(row(1)[3].second, "30");
    EXPECT_EQ(row(2)[1].second, "0123456789012345678901234567890123456789");
    EXPECT_EQ(row(2)[3].second, "100");
    // A standard past the list prints empty; the run goes on.
    EXPECT_EQ(row(3), (Cells{{1150, "8"}, {1725, "12"}, {6325, ""}, {8050, "70"}, {10580, ""}}));
    EXPECT_EQ(numbersOn(1, kFirstListRowY), (std::vector<int>{3, 6, 7, 8}));
}

TEST_F(FiveToneSectionTest, InfoCodesPrintWhatIsStoredAndNothingOutsideTheLists) {
    // Info code 16 prints empty cells except for its text, whatever its function and response;
    // length 0 leaves the code cell empty even though a code is stored.
    config::InfoCode& last = fiveTone().Info[15];
    last.Function = 9;
    last.Response = 3;
    last.Length = 0;
    last.Code.assign("123");
    last.Text.assign("GATE");
    // The editor shows info code 1 first; its function lets the response list hold two
    // items, yet info code 2's third response is printed.
    fiveTone().Info[0].Function = 1;
    // Row 9 is info code 2. Response 2 prints as option 60059, and the code is cut to its length,
    // so 12345678 becomes 12345.
    config::InfoCode& second = fiveTone().Info[1];
    second.Function = 0;
    second.Response = 2;
    second.Code.assign("12345678");
    second.Length = 5;
    run({6});
    EXPECT_EQ(RowAt(printer, 1, RowY(23)), (Cells{{1150, "16"}, {2875, ""}, {4600, ""}, {6900, ""}, {9200, "GATE"}}));
    const Cells code2 = RowAt(printer, 1, RowY(9));
    ASSERT_EQ(code2.size(), 5u);
    EXPECT_EQ(code2[1].second, option("60098"));
    EXPECT_EQ(code2[2].second, option("60059"));
    EXPECT_EQ(code2[3].second, "12345");
}

}  // namespace
