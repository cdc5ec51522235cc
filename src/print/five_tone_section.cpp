/*
 * Prints the 5-tone section from a hidden 5-tone editor and a copy of the stored 5-tone block.
 * Prt_5Tone loads the editor, copies the block, and hands both with a ControlReader to
 * FiveTonePage. Its four printers then run in order between the BeginSectionPage and
 * EndSectionPage that Prt_5Tone calls. Captions and shown values come from the editor's controls;
 * info codes and list entries come from the copy, turned into texts through the editor's lists.
 */
#include "print/five_tone_section.h"

#include "config/app_state.h"
#include "config/code_text.h"
#include "fivetone/Frm5Tone.h"
#include "fivetone/info_codes.h"
#include "platform/printer.h"
#include "platform/text_codec.h"
#include "print/control_reader.h"
#include "print/print_run.h"
#include "print/print_text.h"

#include <vector>

namespace print {
namespace {

// The code-list grid; its heading row 0 captions both the PTT-ID rows and the code list.
const QString kGrid = QStringLiteral("MSHFlexGrid1");
// Heading columns of the code-list grid.
enum GridCol : int { kNumberCol = 0, kCodeCol = 2, kStandardCol = 3, kToneLengthCol = 4, kNameCol = 5 };

// A list entry counts as used only when its Length is 1 to this; 0 or 41 leaves it out.
constexpr int kMaxCodeLength = 40;
// A stored tone length from 30 to 100 prints as stored; any other, such as 0 or 120, prints
// kDefaultToneMs.
constexpr int kToneMsMin = 30;
constexpr int kToneMsMax = 100;
const QString kDefaultToneMs = QStringLiteral("70");

// A stored text cut at its NUL, through the code page of the records.
QString StoredText(const QByteArray& raw, const platform::TextCodec& codec) {
    // For example the bytes "Base", a NUL, then leftovers print as "Base"; surrounding blanks are
    // trimmed too.
    return codec.decode(config::CutAtNul(raw)).trimmed();
}

// A negative or too large index, such as 3 in a three-item list, gives the empty text instead of
// an out-of-range read.
QString ItemOrEmpty(const QStringList& items, int index) {
    return index >= 0 && index < items.size() ? items[index] : QString();
}

class FiveTonePage {
public:
    FiveTonePage(PrintJob& job, ControlReader& read, const fivetone::Frm5Tone& editor,
                 const config::FiveToneSettings& fiveTone)
        : job_(job), page_(job.page), read_(read), editor_(editor), fiveTone_(fiveTone) {}

    void PrintSettings();
    void PrintInfoCodes();
    void PrintPttIdCodes();
    void PrintCodeList();

private:
    QString Caption(const char* control, int i) { return read_.Caption(IndexedName(control, i)); }
    QString Text(const char* control, int i) { return read_.Text(IndexedName(control, i)); }
    QString Heading(int col) { return read_.Cell(kGrid, 0, col); }
    void PrintListHeading();
    void PrintEntry(int k);
    void ContinueOnNewPage();

    PrintJob& job_;
    PageFrame& page_;
    ControlReader& read_;
    const fivetone::Frm5Tone& editor_;
    const config::FiveToneSettings& fiveTone_;
};

void FiveTonePage::PrintSettings() {
    page_.PrintRow({{10, Caption("Label1", 0)}, {35, read_.Text(QStringLiteral("Text2"))},
                    {55, Caption("Label1", 1)}, {75, Text("Combo1", 1)}});
    // For j = 2, 4, 6, 8 each row pairs Label1(j) with Combo1(j) and Label1(j + 1) with Combo1(j +
    // 1), so Combo1(2) to Combo1(9) follow the first row.
    for (int j = 2; j <= 8; j += 2)
        page_.PrintRow({{10, Caption("Label1", j)}, {35, Text("Combo1", j)},
                        {55, Caption("Label1", j + 1)}, {75, Text("Combo1", j + 1)}});
    const QString sideTone = QStringLiteral("Check1");
    page_.PrintRow({{10, read_.Caption(sideTone)}, {35, job_.OnOff(read_.Value(sideTone))}});
}

// All sixteen, set or not. A stored function or response outside its list prints empty.
// The responses are the editor's full list: the list box itself holds only those that the
// function of the info code shown last allows.
void FiveTonePage::PrintInfoCodes() {
    page_.PrintRow({{10, read_.Caption(QStringLiteral("Label3"))}, {25, Caption("Label4", 0)},
                    {40, Caption("Label4", 1)}, {60, Caption("Label4", 2)}, {80, Caption("Label4", 3)}});
    const QStringList responses = editor_.ResponseTexts();
    for (int i = 0; i < fivetone::kInfoCodeCount; ++i) {
        const config::InfoCode& info = fiveTone_.Info[i];
        // The first info code prints as 1; the function is its stored index looked up in the items
        // of Combo7(0).
        page_.PrintRow({{10, QString::number(i + 1)},
                        {25, read_.Item(IndexedName("Combo7", 0), info.Function)},
                        {40, ItemOrEmpty(responses, info.Response)},
                        {60, fivetone::InfoCodeText(info)},
                        {80, StoredText(info.Text.raw(), job_.context.codec)}});
    }
}

void FiveTonePage::PrintPttIdCodes() {
    // The PTT-ID rows borrow the list's code, standard and tone-length headings; Frame1(j)
    // captions name the two rows.
    page_.PrintRow({{35, Heading(kCodeCol)}, {65, Heading(kStandardCol)}, {80, Heading(kToneLengthCol)}});
    for (int j = 0; j < 2; ++j)
        page_.PrintRow({{10, Caption("Frame1", j)}, {35, Text("Text4", j)},
                        {65, Text("Combo4", j)}, {80, Text("Combo5", j)}});
}

void FiveTonePage::PrintListHeading() {
    page_.PrintRow({{10, Heading(kNumberCol)}, {15, Heading(kCodeCol)}, {55, Heading(kStandardCol)},
                    {70, Heading(kToneLengthCol)}, {92, Heading(kNameCol)}});
}

void FiveTonePage::PrintEntry(int k) {
    const config::ToneCode& code = fiveTone_.List[k];
    const bool toneMsShown = code.ToneMs >= kToneMsMin && code.ToneMs <= kToneMsMax;
    // The number is the list index k, so gaps show where unused entries were skipped; the code is
    // read as Latin-1, unlike the name, which goes through the records' code page.
    page_.PrintRow({{10, QString::number(k)},
                    {15, QString::fromLatin1(config::CutAtNul(code.Code.raw())).trimmed()},
                    {55, read_.Item(QStringLiteral("Combo2"), code.Standard)},
                    {70, toneMsShown ? QString::number(code.ToneMs) : kDefaultToneMs},
                    {92, StoredText(code.Name.raw(), job_.context.codec)}});
}

// Closes the full page with its footer and opens the next under the fixed 5-tone text rather than
// the editor's title, then repeats the blank line and list heading.
void FiveTonePage::ContinueOnNewPage() {
    page_.EndSectionPage();
    page_.BeginSectionPage(job_.context.texts.text(PrintText::FiveToneText, job_.lang()));
    page_.printer().Print(QStringLiteral("\r\n"));
    PrintListHeading();
}

// Entries with a code length of 1 to 40, whatever their empty flag says. Only the list
// breaks pages, and never after its last entry.
void FiveTonePage::PrintCodeList() {
    // Used entries are gathered first so the loop can tell the last one and never opens an empty
    // continuation page.
    std::vector<int> used;
    for (int k = 0; k < static_cast<int>(fiveTone_.List.size()); ++k)
        if (fiveTone_.List[k].Length >= 1 && fiveTone_.List[k].Length <= kMaxCodeLength)
            used.push_back(k);
    page_.printer().Print(QStringLiteral("\r\n"));
    PrintListHeading();
    platform::Printer& printer = page_.printer();
    // The break line is 95 % of the height, above the footer at 97 %; with a ScaleHeight of 15840
    // it is 15048.
    const double breakLine = printer.ScaleHeight() - printer.ScaleHeight() * 5 / 100;
    for (std::size_t n = 0; n < used.size(); ++n) {
        PrintEntry(used[n]);
        // Checked after each entry, so a page ends with the first entry whose bottom reaches the
        // break line.
        if (printer.CurrentY() >= breakLine && n + 1 < used.size())
            ContinueOnNewPage();
    }
}

}  // namespace

void Prt_5Tone(PrintJob& job) {
    const std::unique_ptr<QDialog> editor = LoadHidden(job.context.makers.FiveTone);
    // Taken after the load, which works on the working copy only.
    const config::FiveToneSettings fiveTone = job.context.state.CurConfig.Signal.FiveTone;
    ControlReader read(*editor, job.context.unreadControls);
    job.page.BeginSectionPage(editor->windowTitle());

    // The reference cast throws std::bad_cast if the maker's dialog is not a Frm5Tone.
    FiveTonePage page(job, read, dynamic_cast<const fivetone::Frm5Tone&>(*editor), fiveTone);
    page.PrintSettings();
    page.PrintInfoCodes();
    page.PrintPttIdCodes();
    page.PrintCodeList();
    job.page.EndSectionPage();
}

}  // namespace print
