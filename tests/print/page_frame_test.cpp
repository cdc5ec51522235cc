// The page frame on the recording printer: header, footer and the row technique.
#include "print/page_frame.h"

#include "print/print_text.h"
#include "support/qt_printers.h"
#include "support/recording_printer.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PrintedOp;
using testing_support::RecordingPrinter;

// Each test gets a fresh recording printer and a text table filled in SetUp. frame(lang) builds a
// page frame with a fixed date, time, model and file name, which the header expectations below
// repeat.
class PageFrameTest : public ::testing::Test {
protected:
    void SetUp() override { print::InitPrintText(texts); }
    print::PageFrame frame(int16_t lang) {
        return print::PageFrame(printer, texts, lang,
                                {"2026-12-12", "12:00", "ZT319KE", "new.dat"});
    }
    RecordingPrinter printer;
    print::PrintTextTable texts;
};

TEST_F(PageFrameTest, HeaderAndFooterSitAtTheirFractionsOfThePage) {
    print::PageFrame page = frame(1);
    page.BeginSectionPage(QStringLiteral("Section"));
    // The first section row starts two empty lines below the title.
    EXPECT_EQ(printer.CurrentY(), 3190);
    // Ending the page adds the footer, so the table below lists every print of one page in order.
    page.PrintPage();
    struct Expected {
        const char* text;
        double x, y, size;
        bool bold;
    };
    const Expected expected[] = {
        {"ZT319KE Radio Programming Information\r\n", 3900, 330, 25, true},
        {"2026-12-12    12:00\r\n", 8625, 1430, 10, true},
        {"Model Type", 920, 1870, 10, true},
        {"ZT319KE", 2875, 1870, 10, true},
        {"File Name", 920, 2090, 10, true},
        {"new.dat\r\n", 2875, 2090, 10, true},
        {"Section\r\n\r\n", 575, 2530, 10, false},
        {"- 1 -", 5500, 16005, 10, false},
    };
    const std::vector<PrintedOp> prints = printer.prints();
    // Asserting the count first keeps the loop's indexing into expected within bounds.
    ASSERT_EQ(prints.size(), std::size(expected));
    for (size_t i = 0; i < prints.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(prints[i].text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(prints[i].x, expected[i].x);
        EXPECT_EQ(prints[i].y, expected[i].y);
        EXPECT_EQ(prints[i].size, expected[i].size);
        EXPECT_EQ(prints[i].bold, expected[i].bold);
    }
}

TEST_F(PageFrameTest, ChineseTitleIsCentredByItsOwnWidth) {
    frame(2).PrintTitle();
    const PrintedOp title = printer.prints().front();
    EXPECT_EQ(title.text, QStringLiteral("ZT319KE 对讲机编程信息\r\n"));
    // The English title sits at 3900 and this one at 5000, so x depends on the title's own width.
    // The label column stays at 920.
    EXPECT_EQ(title.x, 5000);
    EXPECT_EQ(printer.find(QStringLiteral("机型类型")).x, 920);
}

TEST_F(PageFrameTest, FooterCountsPagesThroughTheWholeDocument) {
    print::PageFrame page = frame(1);
    // Each call ends a page and prints its number, so the footers run from "- 1 -" to "- 10 -".
    for (int i = 0; i < 10; ++i)
        page.EndSectionPage();
    EXPECT_EQ(printer.find(QStringLiteral("- 3 -")).page, 3);
    // The two-digit footer sits at 5450, 50 left of the one-digit one at 5500, so it stays
    // centred.
    EXPECT_EQ(printer.find(QStringLiteral("- 10 -")).x, 5450);
    // Ending the document restarts the count, so the next page's footer is again "- 1 -".
    printer.EndDoc();
    page.PrintPage();
    EXPECT_EQ(printer.prints().back().text, QStringLiteral("- 1 -"));
}

TEST_F(PageFrameTest, RowTopRoundsHalvesToEvenAndEveryColumnStartsThere) {
    print::PageFrame page = frame(1);
    // Half-way values round to the even neighbour: 2090.5 goes to 2090 and 2091.5 goes to 2092.
    for (const auto& [y, top] : {std::pair{2090.5, 2090}, std::pair{2091.5, 2092}}) {
        printer.setCurrentY(y);
        page.PrintRow({{10, "a"}, {30, "b"}, {55, "c"}});
        EXPECT_EQ(page.RowTop(), top);
        const std::vector<PrintedOp> prints = printer.prints();
        // The row's three prints are the last three recorded.
        const PrintedOp* row = &prints[prints.size() - 3];
        EXPECT_EQ(row[0].y, y);  // the first column prints where the position stood
        EXPECT_EQ(row[1].y, top);
        EXPECT_EQ(row[2].y, top);
        // Column 55 lands at 6325, the same scale that puts column 10 at the option rows' 1150
        // (115 per unit).
        EXPECT_EQ(row[2].x, 6325);
        // After a row the position is its rounded top plus one line of 220, not the unrounded
        // start.
        EXPECT_EQ(printer.CurrentY(), top + 220);
    }
}

TEST_F(PageFrameTest, ALineBreakInAnyColumnMakesTheRowOneLineTaller) {
    print::PageFrame page = frame(1);
    printer.setCurrentY(1000);
    page.PrintRow({{10, "label"}, {30, "value\r\n"}});
    // A trailing break in the second column makes the row two lines: 1000 + 2 × 220 = 1440. A
    // break in the first column does the same, reaching 1880.
    EXPECT_EQ(printer.CurrentY(), 1440);
    page.PrintRow({{10, "two\r\nlines"}, {30, "value"}});
    EXPECT_EQ(printer.CurrentY(), 1880);
}

}  // namespace
