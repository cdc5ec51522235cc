/*
 * Runs one print job: asks for a printer, then calls each selected section from the table in the
 * fixed order, all sharing one PageFrame built from the header values, and turns a PrintError into
 * an aborted document and one message.
 */
#include "print/print_run.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/version_table.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "platform/system_facts.h"
#include "print/print_text.h"

namespace print {
namespace {

// The sections by their place in the document: channels, function settings, DTMF, 2-tone,
// 5-tone, communication book, embedded information, alert. Flags 1 and 2 start none.
constexpr int kSectionOrder[] = {0, 3, 4, 5, 6, 7, 8, 9};

// Date, time, model and file name are read once per run, so every page shows the same header.
PageHeader HeaderOf(const PrintContext& context) {
    const config::AppState& state = context.state;
    return {context.facts.shortDate(), context.facts.shortTime(),
            config::ProgramNameOf(state.ModelCode), state.CurFileName};
}

void ReportFailure(const PrintContext& context, const platform::PrintError& error) {
    const int16_t lang = context.state.Language.LangIndex;
    context.prompts.messageBox(PrintFailedText(error, lang), config::kAppTitle.toString(),
                               platform::Buttons::Ok, platform::Icon::Exclamation);
}

}  // namespace

QString PrintJob::OnOff(int value) const { return context.texts.onOff(value, lang()); }

void PrintSelected(PrintSelection& selection, platform::PrinterDialog kind,
                   const PrintContext& context, const SectionTable& sections) {
    // Set before the dialog so every way out leaves an answer; cancel and failure reset it to 0.
    selection.PrintDone = 1;
    if (context.prompts.showPrinter(context.printer, kind) != platform::Answer::Ok) {
        selection.PrintDone = 0;
        return;
    }
    PageFrame page(context.printer, context.texts, context.state.Language.LangIndex,
                   HeaderOf(context));
    PrintJob job{context, page};
    try {
        context.printer.setFontSize(10);
        // A flag counts only when it is set and its table entry is filled; flags 1 and 2 are never
        // visited.
        for (const int flag : kSectionOrder)
            if (selection.Flags[flag] != 0 && sections[flag])
                sections[flag](job);
        // EndDoc is inside the try, so a failure to finish the document also aborts it.
        context.printer.EndDoc();
    } catch (const platform::PrintError& error) {
        context.printer.AbortDoc();
        selection.PrintDone = 0;
        ReportFailure(context, error);
    }
}

void PrintSelected(PrintSelection& selection, platform::PrinterDialog kind,
                   const PrintContext& context) {
    PrintSelected(selection, kind, context, StandardSections());
}

}  // namespace print
