#pragma once
// The printed page as the printout draws it: a surface measured in twips of the printable
// area, a print position, a font size and weight, and text lines that each end with a line
// break. The position and the page count live here; a device only measures and draws, so
// the host printer and the recording test printer lay text out the same way.
#include <QString>
#include <stdexcept>

namespace platform {

// Why a printer operation failed; the printout names it in its message.
enum class PrintFault {
    CannotStart,       // the printer or the output file could not be opened
    CannotStartPage,   // a new page could not be begun
    CannotFinish,      // the document could not be completed or saved
};

// The one error every failing printer operation throws; only the print run catches it.
class PrintError : public std::runtime_error {
public:
    PrintError(PrintFault fault, QString target)
        : std::runtime_error("printing failed"), fault(fault), target(std::move(target)) {}
    PrintFault fault;
    QString target;  // the printer's name or the output file's path
};

class Printer {
public:
    virtual ~Printer() = default;

    // The printable area in twips.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // The width of `text` in the current font, in twips.
    virtual double TextWidth(const QString& text) const = 0;

    void setFontSize(double points) { fontSize_ = points; }
    double FontSize() const { return fontSize_; }
    void setFontBold(bool bold) { fontBold_ = bold; }
    bool FontBold() const { return fontBold_; }

    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }
    // The page being printed: 1 on the document's first, one more after each NewPage.
    int Page() const { return page_; }

    // Draws the text with its left edge at CurrentX and its top at CurrentY; each CR LF
    // in it starts a new line at the left edge. Afterwards the position is at the start
    // of the next line.
    void Print(const QString& text);
    // Ends the page; the next one starts with the position at (0, 0).
    void NewPage();
    // Ends the document and hands it over. A NewPage directly before it adds no page.
    void EndDoc();
    // Throws the document away: nothing of it is printed or saved. Never throws.
    void AbortDoc();

protected:
    // The height of a line of the current font, in twips.
    virtual double LineHeight() const = 0;
    // Draws `text` at the current position and font: its first line from CurrentX, each
    // line after a CR LF from the left edge, LineHeight below the one before.
    virtual void DrawText(const QString& text) = 0;
    virtual void PageEnded() = 0;
    virtual void DocumentEnded() = 0;
    virtual void DocumentAborted() = 0;

private:
    void Restart();

    double fontSize_ = 10;
    bool fontBold_ = false;
    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
};

}  // namespace platform
