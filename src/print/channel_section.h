#pragma once
// The channel section: the normal channels in ascending order of their numbers, five to a
// page, each a heading and ten rows of labels and values in the channel editor's words.
namespace print {

struct PrintJob;

void Prt_UHFChannel(PrintJob& job);

}  // namespace print
