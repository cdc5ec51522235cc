#pragma once
// The system printer: a QPainter on one QPrinter that lives as long as the program, so the
// printer and the page set up in the dialogs stay chosen between print runs.
//
// The face is Liberation Sans, with Droid Sans Fallback for the Chinese it lacks; a line is
// the ascent plus descent of the first face. Pages are begun lazily: the job starts with the
// first text drawn and a NewPage takes effect at the next one, so a document ending on a
// NewPage has no empty last page and a run that draws nothing leaves no job or file.
//
// A PDF is written under a temporary name beside its target and takes the target's name
// only when the document is complete; an aborted or failed document leaves the target as
// it was.
//
// The fixed-layout pages need about 804 pt of printable height; a shorter page is drawn
// scaled down as a whole, so that the last row of a full page ends clear of the footer.
#include "platform/printer.h"

#include <QFont>
#include <QPageLayout>
#include <QFontMetricsF>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;

namespace platform {

class HostPrinter : public Printer {
public:
    HostPrinter();
    ~HostPrinter() override;

    // The printer the dialogs set up.
    QPrinter& device() { return *printer_; }
    // How much the pages are drawn smaller than their twips: 1 when the page is tall enough.
    double PageScale() const;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextWidth(const QString& text) const override;

protected:
    double LineHeight() const override;
    void DrawText(const QString& text) override;
    void PageEnded() override;
    void DocumentEnded() override;
    void DocumentAborted() override;

private:
    QFont FontAt(double points) const;
    const QFontMetricsF& Metrics() const;
    double TwipsPerDevicePixel() const;
    void BeginJob();
    // Ends the painter and gives the printer back its target; the temporary file stays.
    void CloseJob();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    bool pagePending_ = false;
    QString target_;     // the PDF the user chose, while a job writes its temporary file
    QString temporary_;
    // The scale of the page layout it was worked out for; the dialogs may change the layout.
    mutable std::optional<QPageLayout> scaledLayout_;
    mutable double scale_ = 1;
    mutable std::optional<QFontMetricsF> metrics_;
    mutable double metricsSize_ = 0;
    mutable bool metricsBold_ = false;
};

}  // namespace platform
