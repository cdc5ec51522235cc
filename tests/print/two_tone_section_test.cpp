// The 2-tone section: the decode tab's rows, a blank pair of lines, the encode tab's rows,
// then the call-list entries in use, two to a line, numbered as the grid numbers them.
#include "print_fixture.h"
#include "section_rows.h"

#include "config/app_state.h"
#include "settings/two_tone_calls.h"

namespace {

using namespace print_testing;

class TwoToneSectionTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        for (config::TwoToneEntry& entry : twoTone().Entry)
            entry.Flag = 1;
    }
    config::TwoToneSettings& twoTone() { return state().CurConfig.Signal.TwoTone; }
    void use(int entry, uint16_t tone1, uint16_t tone2, const char* name) {
        config::TwoToneEntry& e = twoTone().Entry[entry];
        e.Flag = 0;
        e.Divisor1 = 100;
        e.Tone1 = tone1;
        e.Divisor2 = tone2 ? 100 : 0;
        e.Tone2 = tone2;
        e.Name.assign(name);
    }
    // What the editor's grid shows for an entry.
    settings::CallRowTexts shown(int entry) {
        return settings::ShownCallRow(twoTone().Entry[entry], app->Codec);
    }
    QString option(const char* key) { return config::LangSection(state().Language, "OPTION", key); }
};

TEST_F(TwoToneSectionTest, SettingsSitUnderTheirTabsCaptions) {
    run({5});
    EXPECT_EQ(printer.find(option("60051") + "\r\n\r\n").y, kTitleY);
    EXPECT_EQ(RowAt(printer, 1, RowY(1)), (Cells{{575, option("60044")}}));
    const Cells a = RowAt(printer, 1, RowY(2));
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0], (std::pair<double, QString>{1150, option("60049")}));
    EXPECT_EQ(a[2], (std::pair<double, QString>{6325, option("60050")}));
    EXPECT_EQ(a[1].first, 4025);
    EXPECT_EQ(a[3].first, 8625);
    EXPECT_EQ(RowAt(printer, 1, RowY(4)).size(), 4u);
    // The separate line break, then the encode tab: two lines below row C.
    EXPECT_EQ(RowAt(printer, 1, RowY(5)), (Cells{{0, "\r\n"}}));
    EXPECT_EQ(RowAt(printer, 1, RowY(7)), (Cells{{575, option("60043")}}));
    const Cells f = RowAt(printer, 1, 5170);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].second, option("60307"));
    EXPECT_EQ(f[2], (std::pair<double, QString>{6325, option("60312")}));
    EXPECT_EQ(f[3], (std::pair<double, QString>{8625, "OFF"}));
    // No entry in use: row F is the last before the footer.
    EXPECT_EQ(LastRowPrint(printer, 1).y, 5170);
    EXPECT_EQ(printer.pagesPrinted(), 1);
}

TEST_F(TwoToneSectionTest, EntriesInUseFillLinesLeftThenRight) {
    use(0, 10000, 12000, "TAXI");
    use(5, 8000, 0, "");
    use(7, 9000, 9500, "BASE");
    run({5});
    const auto [t0a, t0b, n0] = shown(0);
    const auto [t5a, t5b, n5] = shown(5);
    const auto [t7a, t7b, n7] = shown(7);
    EXPECT_EQ(RowAt(printer, 1, 5390), (Cells{{1150, "0"}, {1495, t0a}, {2300, t0b}, {3105, n0},
                                              {6325, "5"}, {6670, t5a}, {7475, ""}, {8280, ""}}));
    EXPECT_EQ(RowAt(printer, 1, 5610), (Cells{{1150, "7"}, {1495, t7a}, {2300, t7b}, {3105, "BASE"}}));
    EXPECT_FALSE(t0a.isEmpty());
    EXPECT_EQ(LastRowPrint(printer, 1).y, 5610);
}

TEST_F(TwoToneSectionTest, TwentyFourEntriesMakeTwelveLinesOnOnePage) {
    for (int k = 0; k < 24; ++k)
        use(k, static_cast<uint16_t>(6000 + 100 * k), 0, "");
    run({5});
    for (int line = 0; line < 12; ++line) {
        const Cells row = RowAt(printer, 1, 5390 + kLine * line);
        ASSERT_EQ(row.size(), 8u) << line;
        EXPECT_EQ(row[0].second, QString::number(2 * line));
        EXPECT_EQ(row[4].second, QString::number(2 * line + 1));
    }
    EXPECT_EQ(printer.pagesPrinted(), 1);
}

}  // namespace
