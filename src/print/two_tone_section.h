#pragma once
// The 2-tone section: one page with the 2-tone editor's decode and encode settings, each
// under its tab's caption, then the entries of the call list in use, two to a line.
namespace print {

struct PrintJob;

void Prt_2Tone(PrintJob& job);

}  // namespace print
