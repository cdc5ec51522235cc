#pragma once
// The communication-book section: one page, entries k and k + 50 side by side, read
// straight from the current configuration in their stored order.
namespace print {

struct PrintJob;

void Prt_CommBook(PrintJob& job);

}  // namespace print
