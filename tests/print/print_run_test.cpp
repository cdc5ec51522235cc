// The print run: the printer dialog, the sections in their fixed order, and a failed run
// that leaves nothing behind.
#include "print_fixture.h"

#include "channels/FrmCHEdit.h"
#include "config/app_state.h"

namespace {

using print_testing::PrintFixture;
using testing_support::PrintedOp;
using Kind = testing_support::PrintedOp::Kind;

// Stand-in sections that print one page with their flag as the title.
print::SectionTable StandIns(std::vector<int>& called) {
    // Every flag's entry appends its flag to `called`, which is captured by reference and so must
    // outlive the run. It then prints a single page titled with the flag number.
    print::SectionTable table;
    for (int flag = 0; flag < print::kSelectionFlags; ++flag)
        table[flag] = [flag, &called](print::PrintJob& job) {
            called.push_back(flag);
            job.page.BeginSectionPage(QString::number(flag));
            job.page.EndSectionPage();
        };
    return table;
}

class PrintRunTest : public PrintFixture {};

TEST_F(PrintRunTest, SectionsPrintInTheirFixedOrderWhateverTheFlags) {
    std::vector<int> called;
    // Flags 1 and 2 run no section, and 3 runs before 9 even though 9 was ticked first.
    run({9, 3, 1, 2}, StandIns(called));
    EXPECT_EQ(called, (std::vector<int>{3, 9}));
    EXPECT_EQ(selection.PrintDone, 1);
    // Two one-page sections number their pages through the document, so "- 2 -" lands on page 2.
    EXPECT_EQ(printer.find(QStringLiteral("- 2 -")).page, 2);
    EXPECT_EQ(printer.ops.back().kind, Kind::EndDoc);
    EXPECT_TRUE(prompts.messageTexts().empty());
}

TEST_F(PrintRunTest, HeaderShowsTheDocumentTheModelAndTheSystemsDateAndTime) {
    std::vector<int> called;
    // This code prints exactly as stored.
    state().ModelCode = QStringLiteral("WM319KE");  // another radio's code prints as it is
    run({3}, StandIns(called));
    EXPECT_EQ(printer.find(QStringLiteral("2026-12-12    12:00\r\n")).x, 8625);
    EXPECT_EQ(printer.find(QStringLiteral("WM319KE")).y, 1870);
    EXPECT_EQ(printer.find(QStringLiteral("new.dat\r\n")).x, 2875);
}

TEST_F(PrintRunTest, CancelInThePrinterDialogPrintsNothingAndSaysNothing) {
    std::vector<int> called;
    selection.Flags[0] = 1;
    prompts.answerPrinter(platform::Answer::Cancel);
    // PrintSelected is called directly, with the Setup form of the printer dialog.
    print::PrintSelected(selection, platform::PrinterDialog::Setup, context(), StandIns(called));
    EXPECT_EQ(selection.PrintDone, 0);
    EXPECT_TRUE(called.empty());
    EXPECT_TRUE(printer.ops.empty());
    // The only prompt is the printer dialog itself.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].printerDialog, platform::PrinterDialog::Setup);
}

TEST_F(PrintRunTest, OnlyHiddenFlagsEndAnEmptyDocument) {
    std::vector<int> called;
    run({1, 2}, StandIns(called));
    EXPECT_TRUE(called.empty());
    EXPECT_EQ(selection.PrintDone, 1);
    // Even with nothing drawn, the document is still ended, and that end is the only operation.
    ASSERT_EQ(printer.ops.size(), 1u);
    EXPECT_EQ(printer.ops[0].kind, Kind::EndDoc);
}

TEST_F(PrintRunTest, AFailedPrinterOperationAbortsTheDocumentAndSaysSoOnce) {
    addChannels(6);
    std::vector<int> called;
    print::SectionTable sections = StandIns(called);
    // Only flag 0 runs the real channel section; flags 7 and 8 keep the recording sections, so
    // `called` shows whether they ran.
    sections[0] = print::StandardSections()[0];
    // The channel section's second page, its first print: a full page is 7 header and title
    // prints, 5 blocks of 37 prints, the footer and the page end.
    printer.failAt(7 + 5 * 37 + 2 + 1);
    prompts.acknowledgeOkBoxes();
    run({0, 7, 8}, sections);

    EXPECT_EQ(selection.PrintDone, 0);
    // The failure stops the run before sections 7 and 8 are reached.
    EXPECT_TRUE(called.empty());
    EXPECT_EQ(printer.count(Kind::EndDoc), 0);
    // The document is aborted rather than ended.
    EXPECT_EQ(printer.ops.back().kind, Kind::AbortDoc);
    // No channel editor window is left open after the abort.
    EXPECT_EQ(alive<channels::FrmCHEdit>(), 0);
    const std::vector<QString> messages = prompts.messageTexts();
    ASSERT_EQ(messages.size(), 1u);
    // The message names the printer and says nothing was printed.
    EXPECT_EQ(messages[0], QStringLiteral("Printing failed: no new page could be started on recording "
                                          "printer.\r\nNothing was printed. Check the printer or "
                                          "the file and try again."));
    EXPECT_EQ(prompts.shown().back().title, QStringLiteral("ZT319KE"));
    EXPECT_EQ(prompts.shown().back().icon, platform::Icon::Exclamation);
}

TEST_F(PrintRunTest, FailureMessageFollowsTheLanguage) {
    useChinese();
    std::vector<int> called;
    // The very first printer operation fails.
    printer.failAt(1);
    prompts.acknowledgeOkBoxes();
    run({3}, StandIns(called));
    ASSERT_EQ(prompts.messageTexts().size(), 1u);
    // The message is translated while the printer's name is kept as it is.
    EXPECT_EQ(prompts.messageTexts()[0],
              QStringLiteral("打印失败：无法在 recording printer 上开始新的一页。\r\n"
                             "未打印任何内容。请检查打印机或文件后重试。"));
}

}  // namespace
