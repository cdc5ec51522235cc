#pragma once
// The print run: the printer dialog, then the ticked sections in their fixed order, each on
// pages of its own, as one document. Sections are called through a table indexed by
// selection flag, so a test can put stand-ins in.
//
// A failing printer operation (platform::PrintError) ends the run: the document is aborted,
// so no partial job or file is left, later sections are not printed, PrintDone is false
// and one message names the reason. The sections hold no state beyond their scope; the
// editors they load are destroyed as the failure passes through.
#include "print/editor_makers.h"
#include "print/page_frame.h"
#include "print/print_selection.h"

#include <QStringList>
#include <array>
#include <functional>

namespace config {
struct AppState;
}
namespace platform {
class Printer;
class Prompts;
class SystemFacts;
class TextCodec;
enum class PrinterDialog;
}  // namespace platform
namespace radiolink {
struct EmbeddedInfo;
}

namespace print {

struct PrintTextTable;

// What a run reads and where it prints. A run changes none of the records.
struct PrintContext {
    platform::Printer& printer;
    platform::Prompts& prompts;
    const platform::SystemFacts& facts;
    config::AppState& state;  // not const: editors take the records they edit
    const radiolink::EmbeddedInfo& info;
    const platform::TextCodec& codec;
    const PrintTextTable& texts;
    EditorMakers makers;
    // Where the sections' control readers list the controls they could not find; tests
    // use it to show that every control a section reads exists.
    QStringList* unreadControls = nullptr;
};

// What a section gets: the run's context and the page frame on its printer.
struct PrintJob {
    const PrintContext& context;
    PageFrame& page;

    int16_t lang() const { return page.langIndex(); }
    // The OFF or ON text of a flag in the run's language; empty for any other value.
    QString OnOff(int value) const;
};

using SectionPrinter = std::function<void(PrintJob&)>;
// Entry k prints the section of selection flag k; an empty entry prints nothing.
using SectionTable = std::array<SectionPrinter, kSelectionFlags>;

// The sections of the program, by flag (print_sections.cpp).
SectionTable StandardSections();

// Runs the printer dialog of `kind` and prints the sections whose flags are set. Leaves
// the outcome in selection.PrintDone.
void PrintSelected(PrintSelection& selection, platform::PrinterDialog kind,
                   const PrintContext& context, const SectionTable& sections);
void PrintSelected(PrintSelection& selection, platform::PrinterDialog kind,
                   const PrintContext& context);

}  // namespace print
