#pragma once
// The alert section: one page of the alert dialog's emergency-alarm rows, then its
// lone-worker group indented under the group's caption.
namespace print {

struct PrintJob;

void Prt_Alert(PrintJob& job);

}  // namespace print
