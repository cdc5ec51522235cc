#pragma once
// The 5-tone section: the 5-tone editor's own settings, side tone, info codes and PTT-ID
// codes, then every used entry of the code list, continued on further pages as the page
// fills. The info codes and the list come from a copy of the current 5-tone block taken
// after the editor has loaded; the editor's lists turn their stored indexes into texts.
namespace print {

struct PrintJob;

void Prt_5Tone(PrintJob& job);

}  // namespace print
