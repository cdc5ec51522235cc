#include "platform/host_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

constexpr double kTwipsPerPoint = 20;
// Paper left free between the lowest row of a full page and the footer's text: 2 pt, and
// one more for the glyph bounds a viewer draws around each line.
constexpr double kFooterClearancePoints = 3;

// A channel page holds the title line and its empty line at 25 pt and 63 lines at 10 pt
// (date, header rows, section title, five channel blocks, their empty lines); they start
// at 2 % of the height, and the footer at 97 %, so 95 % of the page is theirs.
double ChannelPageBodyPoints(const QPrinter& printer, const QFont& base) {
    auto lineAt = [&](double points) {
        QFont font = base;
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font, &printer);
        return (metrics.ascent() + metrics.descent()) * 72.0 / printer.logicalDpiY();
    };
    return 2 * lineAt(25) + 63 * lineAt(10);
}

}  // namespace

HostPrinter::HostPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

HostPrinter::~HostPrinter() { DocumentAborted(); }

// Chinese comes from Droid Sans Fallback. Noto Sans CJK draws a Kangxi radical and its
// ideograph (U+2F42 and U+6587 for 文) with one glyph, and the PDF's text layer names each
// glyph by the lowest code point that reaches it, so 文件名 would copy and search as
// ⽂件名; Droid Sans Fallback has no radicals. Noto stays behind it for what it lacks.
QFont HostPrinter::FontAt(double points) const {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Droid Sans Fallback"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(points);
    font.setBold(FontBold());
    return font;
}

double HostPrinter::PageScale() const {
    const QPageLayout layout = printer_->pageLayout();
    if (!scaledLayout_ || !scaledLayout_->isEquivalentTo(layout) ||
        scaledLayout_->orientation() != layout.orientation()) {
        // Drawn at scale s, the body ends 0.95 * height - s * body above the footer.
        const double height = layout.paintRect(QPageLayout::Point).height();
        const double body = ChannelPageBodyPoints(*printer_, FontAt(10));
        scale_ = std::min(1.0, (0.95 * height - kFooterClearancePoints) / body);
        scaledLayout_ = layout;
    }
    return scale_;
}

double HostPrinter::ScaleWidth() const {
    return printer_->pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint /
           PageScale();
}

double HostPrinter::ScaleHeight() const {
    return printer_->pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint /
           PageScale();
}

// Measured at the font's own size on the printer; the page scale applies only to drawing.
const QFontMetricsF& HostPrinter::Metrics() const {
    if (!metrics_ || metricsSize_ != FontSize() || metricsBold_ != FontBold()) {
        metrics_.emplace(FontAt(FontSize()), printer_.get());
        metricsSize_ = FontSize();
        metricsBold_ = FontBold();
    }
    return *metrics_;
}

double HostPrinter::TwipsPerDevicePixel() const { return 1440.0 / printer_->logicalDpiY(); }

double HostPrinter::TextWidth(const QString& text) const {
    return Metrics().horizontalAdvance(text) * TwipsPerDevicePixel();
}

double HostPrinter::LineHeight() const {
    return (Metrics().ascent() + Metrics().descent()) * TwipsPerDevicePixel();
}

void HostPrinter::BeginJob() {
    const bool toFile = printer_->outputFormat() == QPrinter::PdfFormat &&
                        !printer_->outputFileName().isEmpty();
    const QString name = toFile ? printer_->outputFileName() : printer_->printerName();
    if (toFile) {
        const QFileInfo target(printer_->outputFileName());
        QTemporaryFile reserved(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                QStringLiteral(".XXXXXX"));
        reserved.setAutoRemove(false);
        if (!reserved.open())
            throw PrintError(PrintFault::CannotStart, name);
        target_ = target.absoluteFilePath();
        temporary_ = reserved.fileName();
        reserved.close();
        printer_->setOutputFileName(temporary_);
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        DocumentAborted();
        throw PrintError(PrintFault::CannotStart, name);
    }
    pagePending_ = false;
}

void HostPrinter::DrawText(const QString& text) {
    if (!painter_)
        BeginJob();
    if (pagePending_) {
        pagePending_ = false;
        if (!printer_->newPage())
            throw PrintError(PrintFault::CannotStartPage,
                             target_.isEmpty() ? printer_->printerName() : target_);
    }
    const double scale = PageScale();
    const double toDevice = scale / TwipsPerDevicePixel();
    painter_->setFont(FontAt(FontSize() * scale));
    painter_->setPen(Qt::black);
    const double ascent = Metrics().ascent() * TwipsPerDevicePixel();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const double x = i == 0 ? CurrentX() : 0;
        const double baseline = CurrentY() + i * LineHeight() + ascent;
        painter_->drawText(QPointF(x * toDevice, baseline * toDevice), lines[i]);
    }
}

void HostPrinter::PageEnded() {
    if (painter_)
        pagePending_ = true;
}

void HostPrinter::CloseJob() {
    if (!target_.isEmpty())
        printer_->setOutputFileName(target_);
    target_.clear();
    pagePending_ = false;
}

void HostPrinter::DocumentEnded() {
    if (!painter_)
        return;
    const QString target = target_;
    const QString temporary = temporary_;
    const bool finished = painter_->end();
    painter_.reset();
    CloseJob();
    temporary_.clear();
    if (temporary.isEmpty()) {
        if (!finished)
            throw PrintError(PrintFault::CannotFinish, printer_->printerName());
        return;
    }
    QFile::setPermissions(temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // rename() replaces an existing target in one step, so it is never left half written.
    if (!finished || std::rename(QFile::encodeName(temporary).constData(),
                                 QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        throw PrintError(PrintFault::CannotFinish, target);
    }
}

void HostPrinter::DocumentAborted() {
    if (painter_) {
        printer_->abort();
        if (painter_->isActive())
            painter_->end();
        painter_.reset();
    }
    if (!temporary_.isEmpty())
        QFile::remove(temporary_);
    temporary_.clear();
    CloseJob();
}

}  // namespace platform
