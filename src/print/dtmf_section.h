#pragma once
// The DTMF section: one page of the DTMF editor's settings, side tone and codes as the
// editor shows them. Loading the editor applies its corrections to the current DTMF block,
// as opening and cancelling it does.
namespace print {

struct PrintJob;

void Prt_DTMF(PrintJob& job);

}  // namespace print
