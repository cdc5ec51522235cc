#pragma once
// The function-settings section: one page of the function-settings editor's captions and
// shown values, in a fixed set of rows that does not follow what the editor hides.
namespace print {

struct PrintJob;

void Prt_Option(PrintJob& job);

}  // namespace print
