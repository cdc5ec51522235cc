// The channel section: five blocks to a page in ascending channel order, the editor's
// words, the grid's tone texts, and a run that leaves the program as it was.
#include "print_fixture.h"

#include "channels/FrmCHEdit.h"
#include "config/app_state.h"

namespace {

using print_testing::PrintFixture;
using testing_support::PrintedOp;

// The heading line of the first block; the section title sits above at 2530.
constexpr double kBlockTop = 3190;
// Eleven lines of 220, the heading and ten rows, so block 1 starts at 3190 + 2420 = 5610.
constexpr double kBlockHeight = 2420;
constexpr double kLine = 220;
// The label and value x of a row's two pairs, at 10 %, 30 %, 55 % and 75 % of an 11500 width.
constexpr double kColumns[] = {1150, 3450, 6325, 8625};

class ChannelSectionTest : public PrintFixture {
protected:
    // The text printed on `page` at column `col` (0..3) of `row` (1..10) of block `block`;
    // row 0 is the heading.
    QString at(int page, int block, int row, int col) {
        // For block 1, row 3 this gives 3190 + 2420 + 660 = 6270.
        const double y = kBlockTop + kBlockHeight * block + kLine * row;
        // The heading starts at 575 whatever col is passed.
        const double x = row == 0 ? 575 : kColumns[col];
        for (const PrintedOp& op : printer.printsOn(page))
            if (op.x == x && op.y == y)
                return op.text;
        // Returns empty after recording the failure, so the caller's own check still runs and
        // reports the expected text.
        ADD_FAILURE() << "nothing at page " << page << " x " << x << " y " << y;
        return {};
    }
    QString heading(int page, int block) { return at(page, block, 0, 0); }
};

TEST_F(ChannelSectionTest, ChannelsPrintInNumberOrderFiveToAPage) {
    // Added out of order. The blocks come out as 3, 7, 12, and each heading shows the number less
    // one.
    for (int number : {12, 3, 7})
        addChannel(number, [](config::ChannelRecord&) {});
    run({0});
    const QString word = lang(1751);
    EXPECT_EQ(heading(1, 0), word + " 2");
    EXPECT_EQ(heading(1, 1), word + " 6");
    EXPECT_EQ(heading(1, 2), word + " 11");
    EXPECT_EQ(printer.find(lang(3009) + "\r\n\r\n").y, 2530);
    // Row k of a block at 220 k below its heading, the label columns at 10 % and 55 %.
    EXPECT_EQ(at(1, 1, 1, 0), lang(1101));
    EXPECT_EQ(at(1, 1, 1, 2), lang(1102));
    EXPECT_EQ(at(1, 1, 3, 0), lang(1106));
    EXPECT_EQ(at(1, 1, 10, 0), lang(1111));
    EXPECT_EQ(printer.pagesPrinted(), 1);
}

TEST_F(ChannelSectionTest, PagesFollowTheChannelCount) {
    // Pages are the count over five rounded up, with one page even for no channels: 758 / 5 =
    // 151.6 gives 152.
    for (const auto& [count, pages] : {std::pair{0, 1}, std::pair{5, 1}, std::pair{6, 2},
                                      std::pair{758, 152}}) {
        SCOPED_TRACE(count);
        // Reset before each pass so the table holds only the channels this pass adds.
        state().CurConfig.ChannelCount = 0;
        addChannels(count);
        printer.ops.clear();
        run({0});
        EXPECT_EQ(printer.pagesPrinted(), pages);
        // The last print of a run is the footer of its last page.
        EXPECT_EQ(printer.prints().back().text, QStringLiteral("- %1 -").arg(pages));
    }
    // The empty table's page: header, the title with one line break, the footer.
    state().CurConfig.ChannelCount = 0;
    printer.ops.clear();
    run({0});
    // Six header prints, then the title, then the footer. The title is index 6 and ends in one
    // break, where a filled table's title ends in two.
    EXPECT_EQ(printer.prints().size(), 8u);
    EXPECT_EQ(printer.prints()[6].text, lang(3009) + "\r\n");
}

TEST_F(ChannelSectionTest, TheLastThreeNumbersAreHeadedByName) {
    // Channel 1 heads as 0. The three highest numbers, 756, 757 and 758, are headed by name rather
    // than by number.
    for (int number : {758, 1, 756, 757})
        addChannel(number, [](config::ChannelRecord&) {});
    run({0});
    const QString word = lang(1751) + " ";
    EXPECT_EQ(heading(1, 0), word + "0");
    EXPECT_EQ(heading(1, 1), word + "PA");
    EXPECT_EQ(heading(1, 2), word + "PB");
    EXPECT_EQ(heading(1, 3), word + "VFO");
}

TEST_F(ChannelSectionTest, ValuesReadAsTheEditorAndTheGridShowThem) {
    // One channel's edit and where its text is expected: row 1..10 and column 1 or 3, the value
    // columns.
    struct Case {
        const char* what;
        std::function<void(config::ChannelRecord&)> edit;
        int row, col;
        QString expected;
    };
    const QString off = lang(1206);
    // Pairs each edit with its expected text, including values past their lists, which print empty
    // or a fixed fallback such as D000N.
    const std::vector<Case> cases = {
        {"rx", [](auto& c) { c.RxFreq.assign("014512500"); }, 1, 1, "145.12500 MHz"},
        {"empty rx", [](auto& c) { c.RxFreq.assign("FFFFFFFFF"); }, 1, 1, " MHz"},
        {"offset", [](auto& c) { c.ShiftDir = 1; c.TxOffset.assign("000600000"); }, 1, 3,
         "- 6.00000 MHz"},
        {"name", [](auto& c) { c.Name.assign(QByteArray("AB\0\0\0\0\0", 7)); }, 2, 1, "AB"},
        {"step outside", [](auto& c) { c.Step = 12; }, 2, 3, ""},
        {"step", [](auto& c) { c.Step = 2; }, 2, 3, "6.25K"},
        {"bandwidth outside", [](auto& c) { c.Bandwidth = 5; }, 3, 1, ""},
        {"dcs inverted",
         [](auto& c) { c.RxToneType = 2; c.RxDcs = 19; c.RxDcsInvert = 1; }, 4, 1, "D023I"},
        {"dcs outside", [](auto& c) { c.TxToneType = 2; c.TxDcs = 600; }, 4, 3, "D000N"},
        {"ctcss outside", [](auto& c) { c.RxToneType = 1; c.RxCtcss = 60; }, 4, 1, "62.5"},
        {"user ctcss", [](auto& c) { c.TxToneType = 1; c.TxCtcss = 51; }, 4, 3, lang(4031)},
        {"no tone", [](auto& c) { c.RxToneType = 0; }, 4, 1, off},
        {"dtmf", [](auto& c) { c.OptSignal = 1; c.DtmfId = 15; }, 5, 1, "DTMF M16"},
        {"5-tone", [](auto& c) { c.OptSignal = 3; c.FiveToneId = 7; }, 5, 1, "5tone 7"},
        {"no signalling", [](auto& c) { c.OptSignal = 0; }, 5, 1, off},
        {"inhibit", [](auto& c) { c.TxInhibit = 1; }, 8, 1, "ON"},
        {"scan off", [](auto& c) { c.ScanAdd = 0; }, 10, 1, "OFF"},
        {"scan skip", [](auto& c) { c.ScanAdd = 1; }, 10, 1, "ON"},
        {"priority scan", [](auto& c) { c.ScanAdd = 2; }, 10, 1, "P Scan"},
        {"scan outside", [](auto& c) { c.ScanAdd = 3; }, 10, 1, ""},
    };
    // Case i goes to channel i + 1, so the 20 cases fill four pages of five.
    for (size_t i = 0; i < cases.size(); ++i)
        addChannel(static_cast<int>(i) + 1, cases[i].edit);
    QStringList unread;
    // PrintSelected is called directly, not through run, so the context can carry the unread list;
    // the test requires that list to end empty.
    print::PrintContext ctx = context();
    ctx.unreadControls = &unread;
    // Answers Ok to the printer prompt; flag 0 selects the channel section.
    prompts.answerPrinter(platform::Answer::Ok);
    selection.Flags[0] = 1;
    print::PrintSelected(selection, platform::PrinterDialog::Print, ctx);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Case 7, for example, is on page 7 / 5 + 1 = 2, in block 7 % 5 = 2.
        EXPECT_EQ(at(static_cast<int>(i) / 5 + 1, i % 5, cases[i].row, cases[i].col),
                  cases[i].expected);
    }
    EXPECT_TRUE(unread.isEmpty()) << unread.join(' ').toStdString();
}

TEST_F(ChannelSectionTest, LabelsAreTheEditorsCaptionsInChinese) {
    useChinese();
    // Compander 1 is expected to print as 开 beside the label at row 8, column 2.
    addChannel(1, [](config::ChannelRecord& c) { c.Compander = 1; });
    run({0});
    // Row 1's second label is checked against literal Chinese text rather than a language key.
    EXPECT_EQ(at(1, 0, 1, 2), QStringLiteral("频差"));
    EXPECT_EQ(at(1, 0, 2, 0), lang(1103));
    EXPECT_EQ(at(1, 0, 8, 2), lang(4026));
    EXPECT_EQ(at(1, 0, 8, 3), QStringLiteral("开"));
    EXPECT_EQ(at(1, 0, 9, 2), lang(1114));
}

TEST_F(ChannelSectionTest, ARunChangesNothing) {
    addChannels(7);
    // These are set to values the editor's load would change, to show that the run puts each one
    // back.
    state().CurChannelSet = config::ChannelSet::Limit;
    state().Edit.CurChannelNo = 15;  // the editor's load moves it to 1
    state().EditChannel.Number = 99;
    // A full copy of the state before the run, compared part by part afterwards.
    const auto before = std::make_unique<config::AppState>(state());
    // The channel, communication-book and embedded sections in one run.
    run({0, 7, 8});
    EXPECT_EQ(selection.PrintDone, 1);
    EXPECT_EQ(state().CurConfig, before->CurConfig);
    EXPECT_EQ(state().SavedConfig, before->SavedConfig);
    EXPECT_EQ(state().ChannelTable, before->ChannelTable);
    EXPECT_EQ(state().CurChannelSet, before->CurChannelSet);
    EXPECT_EQ(state().Edit.CurChannelNo, 15);
    EXPECT_EQ(state().EditChannel, before->EditChannel);
    // No channel editor window is left alive after the run.
    EXPECT_EQ(alive<channels::FrmCHEdit>(), 0);
}

}  // namespace
