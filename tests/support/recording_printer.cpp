/*
 * Records each printer callback as a PrintedOp in ops, in call order, and answers the test's
 * questions by filtering that list. Prints, page ends and document ends go through Record, which
 * can throw once at a scripted position, while aborts are appended directly.
 */
#include "support/recording_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace testing_support {

using Kind = PrintedOp::Kind;

void RecordingPrinter::Record(PrintedOp op) {
    // failAt_ is an absolute position. With 3 ops recorded, failAt(2) sets it to 5: the next op (3
    // + 1 = 4) is recorded and the one after (4 + 1 = 5) throws. Clearing it first makes the
    // failure happen only once, and the failing op is not added to ops.
    if (failAt_ > 0 && static_cast<int>(ops.size()) + 1 == failAt_) {
        failAt_ = 0;
        throw platform::PrintError(platform::PrintFault::CannotStartPage,
                                   QStringLiteral("recording printer"));
    }
    ops.push_back(std::move(op));
}

void RecordingPrinter::DrawText(const QString& text) {
    Record({Kind::Print, Page(), CurrentX(), CurrentY(), FontSize(), FontBold(), text});
}

void RecordingPrinter::PageEnded() { Record({Kind::NewPage, Page(), 0, 0, 0, false, {}}); }

void RecordingPrinter::DocumentEnded() { Record({Kind::EndDoc, Page(), 0, 0, 0, false, {}}); }

// An abort never fails.
void RecordingPrinter::DocumentAborted() {
    ops.push_back({Kind::AbortDoc, Page(), 0, 0, 0, false, {}});
}

std::vector<PrintedOp> RecordingPrinter::prints() const {
    std::vector<PrintedOp> result;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(result),
                 [](const PrintedOp& op) { return op.kind == Kind::Print; });
    return result;
}

std::vector<PrintedOp> RecordingPrinter::printsOn(int page) const {
    std::vector<PrintedOp> result;
    for (const PrintedOp& op : prints())
        if (op.page == page)
            result.push_back(op);
    return result;
}

PrintedOp RecordingPrinter::find(const QString& text) const {
    for (const PrintedOp& op : ops)
        if (op.kind == Kind::Print && op.text == text)
            return op;
    // Returns a default op (page 0, empty text) so the test can go on after this non-fatal
    // failure.
    ADD_FAILURE() << "nothing printed as \"" << text.toStdString() << '"';
    return {};
}

int RecordingPrinter::pagesPrinted() const {
    std::set<int> pages;
    // Counts distinct page numbers among all prints in ops, so a page with only page ends does not
    // count.
    for (const PrintedOp& op : prints())
        pages.insert(op.page);
    return static_cast<int>(pages.size());
}

int RecordingPrinter::count(Kind kind) const {
    return static_cast<int>(std::count_if(ops.begin(), ops.end(),
                                          [kind](const PrintedOp& op) { return op.kind == kind; }));
}

}  // namespace testing_support
