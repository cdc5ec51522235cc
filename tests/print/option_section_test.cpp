// The function-settings section: the editor's captions and shown values in a fixed set of
// 22 rows, one page.
#include "print_fixture.h"
#include "section_rows.h"

#include "config/app_state.h"
#include "settings/FrmOption.h"

namespace {

using namespace print_testing;

// Each helper reaches into the current configuration's option block, so a test can change a stored
// value and then print section flag 3 to see it.
class OptionSectionTest : public PrintFixture {
protected:
    config::OptionSettings& option() { return state().CurConfig.Signal.Option; }
    int16_t& item(int index) { return option().Item[index]; }
    // Looks up the row at RowY(n) and returns its second cell. When the row does not have exactly
    // two cells, it returns a marker text that no real value equals, so a missing row fails the
    // comparison instead of indexing out of range.
    QString valueOfRow(int n) {
        const Cells row = RowAt(printer, 1, RowY(n));
        return row.size() == 2 ? row[1].second : QStringLiteral("<no row>");
    }
};

TEST_F(OptionSectionTest, DefaultDataPrintsTheTwentyTwoRowsInTheEditorsWords) {
    run({3});
    EXPECT_EQ(printer.find(lang(1701) + "\r\n\r\n").x, 575);
    EXPECT_EQ(printer.find(lang(1701) + "\r\n\r\n").y, kTitleY);
    EXPECT_EQ(RowAt(printer, 1, RowY(1)), (Cells{{1150, lang(1742)}, {4025, "Welcome"}}));
    // The labels name display mode, then the lists in their fixed order, then three locks.
    const int listLabels[] = {0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23};
    int n = 2;
    for (const int i : listLabels) {
        const int key = i < 18 ? 1702 + i : 1720 + (i - 19);
        const Cells row = RowAt(printer, 1, RowY(n++));
        ASSERT_EQ(row.size(), 2u) << "Label1_" << i;
        EXPECT_EQ(row[0], (std::pair<double, QString>{1150, lang(key)})) << "Label1_" << i;
        // List values start at x 5750; the power-on text sits at 4025 and the lock values at 6325.
        EXPECT_EQ(row[1].first, 5750);
        // Only non-emptiness is checked, because the shown words come from the editor's lists.
        EXPECT_FALSE(row[1].second.isEmpty()) << "Combo1_" << i;
    }
    for (const int k : {1, 2, 3})
        EXPECT_EQ(RowAt(printer, 1, RowY(n++)), (Cells{{1150, lang(1730 + k)}, {6325, "OFF"}}));
    // These 22 rows are 220 apart from a first row at 3190, which puts row 22 at 3190 + 21 × 220 =
    // 7810. The Chinese test relies on the same spacing for the first lock row, row 20, at 7370.
    EXPECT_EQ(LastRowPrint(printer, 1).y, 7810);
    EXPECT_EQ(printer.prints().back().text, "- 1 -");
    EXPECT_EQ(printer.pagesPrinted(), 1);
}

TEST_F(OptionSectionTest, PowerOnTextAlwaysFillsSevenPlaces) {
    // The four pairs trace the seven-place rule: shorter text is padded with spaces, longer text
    // is cut to its first seven characters, empty text prints as seven spaces, and a leading space
    // is kept.
    for (const auto& [stored, printed] : {std::pair{"A B", "A B    "}, std::pair{"Welcome to", "Welcome"},
                                          std::pair{"", "       "}, std::pair{" X", " X     "}}) {
        SCOPED_TRACE(stored);
        option().PowerOnText.assign(stored);
        // Clearing the recorded operations keeps valueOfRow from finding an earlier loop pass's
        // row at the same position.
        printer.ops.clear();
        run({3});
        EXPECT_EQ(valueOfRow(1), QString::fromLatin1(printed));
    }
}

TEST_F(OptionSectionTest, DisplayModeOneCarriesItsSubOption) {
    item(config::OptionItem::DisplaySubMode) = 1;
    // The expectation comes from a hidden editor built on the current configuration, reading combo
    // 0 (the mode) and combo 18 (the sub-option), so the test checks the editor's words and not
    // fixed strings.
    const auto itemsOf = [this](int list) {
        config::RadioConfig& c = state().CurConfig;
        settings::FrmOption editor(c.Signal.Option, c.BeepVolume, c.ExternalSpeaker,
                                   state().Language, app->Codec);
        editor.setVisible(false);
        return std::pair{editor.Combo1Text(0), editor.Combo1Text(list)};
    };
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        item(config::OptionItem::DisplayMode) = static_cast<int16_t>(mode);
        // The editor is built after the mode is stored, so combo 0 shows the mode being printed.
        const auto [modeText, subText] = itemsOf(18);
        printer.ops.clear();
        run({3});
        // In mode 1 the two texts are joined with no separator; in mode 0 the sub-option stays
        // stored as 1 but does not appear.
        EXPECT_EQ(valueOfRow(2), mode == 1 ? modeText + subText : modeText);
    }
}

TEST_F(OptionSectionTest, LockRowsFollowTheBoxesInTheInterfaceLanguage) {
    // The first lock row (key 1731, row 20) should then print the Chinese "on" word, while row 21
    // keeps the default.
    item(config::OptionItem::ClearMemoryLock) = 1;
    useChinese();
    run({3});
    EXPECT_EQ(RowAt(printer, 1, 7370), (Cells{{1150, lang(1731)}, {6325, "开"}}));
    EXPECT_EQ(valueOfRow(21), "关");
}

}  // namespace
