#include "print/alert_section.h"

#include "print/control_reader.h"
#include "print/print_run.h"
#include "settings/FrmAlert.h"

#include <QDialog>

namespace print {
namespace {

// The emergency channel group number (index 7) is never shown and never printed.
constexpr int kHiddenAlarmRow = 7;

}  // namespace

void Prt_Alert(PrintJob& job) {
    const std::unique_ptr<QDialog> editor = LoadHidden(job.context.makers.AlertSettings);
    ControlReader read(*editor, job.context.unreadControls);
    PageFrame& page = job.page;
    page.BeginSectionPage(editor->windowTitle());

    for (int i = 0; i < settings::FrmAlert::kLabel1Count; ++i)
        if (i != kHiddenAlarmRow)
            page.PrintRow({{10, read.Caption(IndexedName("Label1", i))}, {45, read.Text(IndexedName("Combo1", i))}});
    // The lone-worker group: its caption on a line of its own, its rows indented.
    page.PrintRow({{10, read.Caption(QStringLiteral("Frame1"))}});
    const QString detection = QStringLiteral("Check1");
    page.PrintRow({{15, read.Caption(detection)}, {50, job.OnOff(read.Value(detection))}});
    for (int i = 0; i < settings::FrmAlert::kLabel2Count; ++i)
        page.PrintRow({{15, read.Caption(IndexedName("Label2", i))}, {50, read.Text(IndexedName("Combo2", i))}});
    page.EndSectionPage();
}

}  // namespace print
