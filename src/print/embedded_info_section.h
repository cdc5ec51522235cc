#pragma once
// The embedded-information section: one page of the information viewer's captions and
// shown values, in its own order.
namespace print {

struct PrintJob;

void Prt_EMG(PrintJob& job);

}  // namespace print
