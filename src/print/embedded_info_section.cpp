#include "print/embedded_info_section.h"

#include "config/app_state.h"
#include "link/FrmEMG.h"
#include "print/print_run.h"
#include "print/print_text.h"

namespace print {
namespace {

// A row: the caption of Label1(label) (-1: Label2) and the value of Text1(text)
// (-1: Combo1(combo)).
struct InfoRow {
    int label;
    int text;
    int combo;
};

// The printed order, which is neither the viewer's nor the record's. Row 10 joins two
// captions (see below).
constexpr InfoRow kRows[] = {
    {-1, 0, -1}, {0, 6, -1},  {9, 7, -1},  {1, -1, 0},  {2, -1, 1},  {3, 1, -1},  {4, 2, -1},
    {5, 3, -1},  {8, 5, -1},  {6, 4, -1},  {10, 8, -1}, {11, 9, -1}, {12, 10, -1}, {13, 11, -1},
};
constexpr int kDescriptionLabel = 6;  // "Maintained", followed by Label1(7) "Description"

QString LabelOf(const radiolink::FrmEMG& viewer, int label) {
    if (label < 0)
        return viewer.Label2Caption();
    if (label == kDescriptionLabel)
        return viewer.Label1Caption(6) + QLatin1Char(' ') + viewer.Label1Caption(7);
    return viewer.Label1Caption(label);
}

}  // namespace

void Prt_EMG(PrintJob& job) {
    const PrintContext& context = job.context;
    const config::AppState& state = context.state;
    radiolink::FrmEMG viewer(context.info, state.ModelDisplayName, state.Language, context.codec);
    viewer.setVisible(false);

    PageFrame& page = job.page;
    page.BeginSectionPage(context.texts.text(PrintText::EmbeddedInfoText, job.lang()));
    for (const InfoRow& row : kRows)
        page.PrintRow({{10, LabelOf(viewer, row.label)},
                       {35, row.text >= 0 ? viewer.Text1Value(row.text)
                                          : viewer.Combo1Text(row.combo)}});
    page.EndSectionPage();
}

}  // namespace print
