#pragma once
// Test double of platform::Printer: a printable area of 11500 x 16500 twips, lines 22 twips
// per point of font size, every character 100 twips wide. Records each print, page end,
// document end and abort in order, and can fail at its n-th operation.
#include "platform/printer.h"

#include <QString>
#include <vector>

namespace testing_support {

struct PrintedOp {
    enum class Kind { Print, NewPage, EndDoc, AbortDoc };
    Kind kind = Kind::Print;
    int page = 0;
    double x = 0;
    double y = 0;
    double size = 0;
    bool bold = false;
    QString text;
};

class RecordingPrinter : public platform::Printer {
public:
    static constexpr double kWidth = 11500;
    static constexpr double kHeight = 16500;

    // The `n`-th operation from now (1 the next; prints, page ends and document ends
    // count) throws a PrintError instead of taking place.
    void failAt(int n) { failAt_ = static_cast<int>(ops.size()) + n; }

    double ScaleWidth() const override { return kWidth; }
    double ScaleHeight() const override { return kHeight; }
    double TextWidth(const QString& text) const override { return 100.0 * text.size(); }

    std::vector<PrintedOp> ops;

    // The prints only, or those of one page.
    std::vector<PrintedOp> prints() const;
    std::vector<PrintedOp> printsOn(int page) const;
    // The first print whose text is `text`; fails the test when there is none.
    PrintedOp find(const QString& text) const;
    // How many pages the documents ended so far held (a page counts once it has a print).
    int pagesPrinted() const;
    int count(PrintedOp::Kind kind) const;

protected:
    double LineHeight() const override { return 22.0 * FontSize(); }
    void DrawText(const QString& text) override;
    void PageEnded() override;
    void DocumentEnded() override;
    void DocumentAborted() override;

private:
    void Record(PrintedOp op);

    int failAt_ = 0;
};

}  // namespace testing_support
