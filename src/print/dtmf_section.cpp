#include "print/dtmf_section.h"

#include "print/control_reader.h"
#include "print/print_run.h"
#include "settings/dtmf_codes.h"

#include <QDialog>

namespace print {
namespace {

// The settings by index of Label3: each shows Combo1 of the same index, except the own ID.
constexpr int kSettingRows[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kOwnIdRow = 4;

}  // namespace

void Prt_DTMF(PrintJob& job) {
    const std::unique_ptr<QDialog> editor = LoadHidden(job.context.makers.Dtmf);
    ControlReader read(*editor, job.context.unreadControls);
    PageFrame& page = job.page;
    page.BeginSectionPage(editor->windowTitle());

    for (const int i : kSettingRows) {
        const QString value = i == kOwnIdRow ? read.Text(QStringLiteral("Text3"))
                                             : read.Text(IndexedName("Combo1", i));
        page.PrintRow({{10, read.Caption(IndexedName("Label3", i))}, {50, value}});
    }
    const QString sideTone = QStringLiteral("Check1");
    page.PrintRow({{10, read.Caption(sideTone)}, {50, job.OnOff(read.Value(sideTone))}});
    // M1 to M16, then PTT-ID begin and end, kill and stun.
    for (int k = 0; k < settings::kDtmfBoxCount; ++k)
        page.PrintRow({{10, read.Caption(IndexedName("Label1", k))}, {35, read.Text(IndexedName("Text2", k))}});
    page.EndSectionPage();
}

}  // namespace print
