#pragma once
// The frame of every printed page: the header (title, date and time, model, file name),
// the footer with the page number, and rows of texts at fractions of the page width.
// Every position is a fraction of the printable area, so the layout fits any paper.
//
// A section prints each of its pages as BeginSectionPage, its rows, EndSectionPage.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace platform {
class Printer;
}

namespace print {

struct PrintTextTable;

// One text of a row, with its left edge at `percent` of the printable width.
struct Column {
    double percent;
    QString text;
};

// The values the header shows besides its fixed texts.
struct PageHeader {
    QString date;       // the system's short date
    QString time;       // the system's short time
    QString modelName;  // ProgramNameOf the model code
    QString fileName;   // the document's file name as it stands
};

class PageFrame {
public:
    PageFrame(platform::Printer& printer, const PrintTextTable& texts, int16_t langIndex,
              PageHeader header);

    platform::Printer& printer() { return printer_; }
    int16_t langIndex() const { return langIndex_; }

    // Prints the page header. Leaves the font at 10 pt, not bold, and the position at the
    // left edge one empty line below the file-name row.
    void PrintTitle();
    // Prints "- n -" centred at 97 % of the height; the caller ends the page.
    void PrintPage();

    // One row: each text printed at its fraction of the width, all from the row's top;
    // the next row starts one line below, or one more for each CR LF of its tallest text.
    void PrintRow(std::span<const Column> columns);
    void PrintRow(std::initializer_list<Column> columns) {
        PrintRow(std::span<const Column>(columns.begin(), columns.size()));
    }
    // The top of the row being printed: CurrentY to the nearest whole twip (halves to even).
    int32_t RowTop() const { return rowTop_; }

    // The header, then `title` at 5 % followed by `ending` (two empty lines by default).
    void BeginSectionPage(const QString& title, const QString& ending = QStringLiteral("\r\n\r\n"));
    // The footer, then a new page.
    void EndSectionPage();

    // `percent` of the printable width.
    double At(double percent) const;

private:
    void StartRow();

    platform::Printer& printer_;
    const PrintTextTable& texts_;
    int16_t langIndex_;
    PageHeader header_;
    int32_t rowTop_ = 0;
};

}  // namespace print
