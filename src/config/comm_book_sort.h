#pragma once
// Orders the communication book by call ID before it goes to the radio and whenever its
// editor closes.
#include "config/radio_config.h"

namespace config {

// Sorts the 100 entries ascending by the key of their call ID and renumbers them: entry
// i gets Number i. The key is the call ID with every space read as "A", cut at its first
// NUL and padded on the right with "B" to five characters, read as a hexadecimal number;
// so "123" sorts after "12345", and empty call IDs (BBBBB) after every call ID of digits.
// The sort is the radio's exchange sort (positions i < j swap only when the key at j is
// smaller), which moves whole entries: every call ID keeps its name whatever the Number
// values were, so any Number (an imported file or a damaged data file may hold 100 or -1)
// sorts. Returns false and changes nothing when a key is not hexadecimal.
bool SortCommBook(RadioConfig& config);

// The index of the first entry whose call ID has no key, or -1 when the book can be sorted.
int UnsortableCommBookEntry(const RadioConfig& config);

}  // namespace config
