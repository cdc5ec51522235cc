#include "print/option_section.h"

#include "print/control_reader.h"
#include "print/print_run.h"

#include <QDialog>

namespace print {
namespace {

// The power-on text shows one character a box; the first seven are printed.
constexpr int kPowerOnPrinted = 7;
// Display mode with this list index carries the sub-option of Combo1(18).
constexpr int kDisplayModeWithSubOption = 1;
constexpr int kDisplaySubOption = 18;
// The lists printed after display mode, by index of Label1 and Combo1.
constexpr int kListRows[] = {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23};
// Clear-memory function lock, microphone lock, setup lock.
constexpr int kCheckRows[] = {1, 2, 3};

QString PowerOnText(ControlReader& read) {
    QString text;
    for (int i = 0; i < kPowerOnPrinted; ++i) {
        const QString box = read.Text(IndexedName("Text1", i));
        text += box.isEmpty() ? QStringLiteral(" ") : box.left(1);
    }
    return text;
}

}  // namespace

void Prt_Option(PrintJob& job) {
    const std::unique_ptr<QDialog> editor = LoadHidden(job.context.makers.FunctionSettings);
    ControlReader read(*editor, job.context.unreadControls);
    PageFrame& page = job.page;
    page.BeginSectionPage(editor->windowTitle());

    page.PrintRow({{10, read.Caption(QStringLiteral("Label2"))}, {35, PowerOnText(read)}});
    const QString displayMode = IndexedName("Combo1", 0);
    QString mode = read.Text(displayMode);
    if (read.ListIndex(displayMode) == kDisplayModeWithSubOption)
        mode += read.Text(IndexedName("Combo1", kDisplaySubOption));
    page.PrintRow({{10, read.Caption(IndexedName("Label1", 0))}, {50, mode}});
    for (const int i : kListRows)
        page.PrintRow({{10, read.Caption(IndexedName("Label1", i))}, {50, read.Text(IndexedName("Combo1", i))}});
    for (const int i : kCheckRows) {
        const QString box = IndexedName("Check1", i);
        page.PrintRow({{10, read.Caption(box)}, {55, job.OnOff(read.Value(box))}});
    }
    page.EndSectionPage();
}

}  // namespace print
