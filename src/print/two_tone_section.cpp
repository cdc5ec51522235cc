#include "print/two_tone_section.h"

#include "platform/printer.h"
#include "print/control_reader.h"
#include "print/print_run.h"
#include "settings/two_tone_calls.h"

#include <QDialog>
#include <vector>

namespace print {
namespace {

constexpr double kSettingColumns[] = {10, 35, 55, 75};
// Number, first tone, second tone and name of an entry on the left and the right half.
constexpr double kEntryColumns[2][4] = {{10, 13, 20, 27}, {55, 58, 65, 72}};

constexpr int kDecodeTab = 1;
constexpr int kEncodeTab = 0;

// A row of two label and value pairs.
void PrintPairs(PageFrame& page, const QString& label1, const QString& value1,
                const QString& label2, const QString& value2) {
    const double* at = kSettingColumns;
    page.PrintRow({{at[0], label1}, {at[1], value1}, {at[2], label2}, {at[3], value2}});
}

// The entries that show a first tone, in grid order, the first of each pair on the left.
// The number printed is the grid's own, not a count.
void PrintEntries(PageFrame& page, ControlReader& read) {
    const QString grid = QStringLiteral("MSHFlexGrid1");
    std::vector<Column> line;
    for (int row = 1; row <= settings::kCallEntries; ++row) {
        const QString tone1 = read.Cell(grid, row, settings::kTone1Col);
        if (tone1.isEmpty())
            continue;
        const double* at = kEntryColumns[line.empty() ? 0 : 1];
        line.push_back({at[0], QString::number(row - 1)});
        line.push_back({at[1], tone1});
        line.push_back({at[2], read.Cell(grid, row, settings::kTone2Col)});
        line.push_back({at[3], read.Cell(grid, row, settings::kNameCol)});
        if (line.size() == 8) {
            page.PrintRow(line);
            line.clear();
        }
    }
    if (!line.empty())
        page.PrintRow(line);
}

}  // namespace

void Prt_2Tone(PrintJob& job) {
    const std::unique_ptr<QDialog> editor = LoadHidden(job.context.makers.TwoTone);
    ControlReader read(*editor, job.context.unreadControls);
    PageFrame& page = job.page;
    const QString tabs = QStringLiteral("SSTab1");
    const auto caption = [&read](const char* control, int i) { return read.Caption(IndexedName(control, i)); };
    const auto text = [&read](const char* control, int i) { return read.Text(IndexedName(control, i)); };
    page.BeginSectionPage(editor->windowTitle());

    page.PrintRow({{5, read.TabCaption(tabs, kDecodeTab)}});
    PrintPairs(page, caption("Label2", 0), text("Combo2", 0), caption("Label2", 1), text("Combo2", 1));
    for (int i = 0; i < 4; i += 2)
        PrintPairs(page, caption("Label3", i), text("Text2", i), caption("Label3", i + 1),
                   text("Text2", i + 1));
    // Two empty lines between the blocks.
    page.printer().Print(QStringLiteral("\r\n"));

    page.PrintRow({{5, read.TabCaption(tabs, kEncodeTab)}});
    for (int i = 0; i < 4; i += 2)
        PrintPairs(page, caption("Label1", i), text("Combo1", i), caption("Label1", i + 1),
                   text("Combo1", i + 1));
    const QString sideTone = QStringLiteral("Check1");
    PrintPairs(page, caption("Label1", 4), text("Combo1", 4), read.Caption(sideTone),
               job.OnOff(read.Value(sideTone)));

    PrintEntries(page, read);
    page.EndSectionPage();
}

}  // namespace print
