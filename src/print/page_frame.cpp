/*
 * Lays out each printed page on the printer's scale. PrintTitle and PrintPage draw the header and
 * footer, PrintRow places columns at fractions of the width and moves down by the tallest one, and
 * BeginSectionPage and EndSectionPage wrap these around a section's rows.
 */
#include "print/page_frame.h"

#include "platform/numbers.h"
#include "platform/printer.h"
#include "print/print_text.h"

#include <algorithm>

namespace print {

PageFrame::PageFrame(platform::Printer& printer, const PrintTextTable& texts, int16_t langIndex,
                     PageHeader header)
    : printer_(printer), texts_(texts), langIndex_(langIndex), header_(std::move(header)) {}

// For example a ScaleWidth of 11000 and 35 % give 3850.
double PageFrame::At(double percent) const { return printer_.ScaleWidth() * percent / 100; }

void PageFrame::PrintTitle() {
    platform::Printer& p = printer_;
    p.setFontSize(25);
    p.setFontBold(true);
    p.setCurrentY(p.ScaleHeight() * 2 / 100);
    const QString title = texts_.text(PrintText::PageTitle, langIndex_);
    // Centred: a title 5000 wide on a page 11000 wide starts at 3000.
    p.setCurrentX((p.ScaleWidth() - p.TextWidth(title)) / 2);
    p.Print(title + QStringLiteral("\r\n"));
    p.setFontSize(10);
    p.setCurrentX(p.ScaleWidth() * 3 / 4);
    p.Print(header_.date + QStringLiteral("    ") + header_.time + QStringLiteral("\r\n"));
    PrintRow({{8, texts_.text(PrintText::ModelTypeLabel, langIndex_)}, {25, header_.modelName}});
    PrintRow({{8, texts_.text(PrintText::FileNameLabel, langIndex_)},
              {25, header_.fileName + QStringLiteral("\r\n")}});
    p.setFontBold(false);
}

void PageFrame::PrintPage() {
    platform::Printer& p = printer_;
    const QString text = QStringLiteral("- %1 -").arg(p.Page());
    p.setCurrentX((p.ScaleWidth() - p.TextWidth(text)) / 2);
    p.setCurrentY(p.ScaleHeight() - p.ScaleHeight() * 3 / 100);
    p.Print(text);
}

void PageFrame::StartRow() {
    // Rounded half to even, so 1440.5 becomes 1440 and 1441.5 becomes 1442.
    rowTop_ = static_cast<int32_t>(platform::RoundHalfEven(printer_.CurrentY()));
}

void PageFrame::PrintRow(std::span<const Column> columns) {
    StartRow();
    // The next row starts below the tallest text, so a text of several lines in any
    // column is never printed over.
    double height = 0;
    bool first = true;
    for (const Column& column : columns) {
        // Every column after the first starts again at the row's rounded top.
        if (!first)
            printer_.setCurrentY(rowTop_);
        first = false;
        const double top = printer_.CurrentY();
        printer_.setCurrentX(At(column.percent));
        printer_.Print(column.text);
        height = std::max(height, printer_.CurrentY() - top);
    }
    // From a top of 2000, columns that advance 240 and 480 put the next row at 2480.
    printer_.setCurrentY(rowTop_ + height);
}

void PageFrame::BeginSectionPage(const QString& title, const QString& ending) {
    PrintTitle();
    printer_.setCurrentX(At(5));
    printer_.Print(title + ending);
}

void PageFrame::EndSectionPage() {
    // The footer goes first because it belongs on the page being closed.
    PrintPage();
    printer_.NewPage();
}

}  // namespace print
